#include "ui/help_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "core/settings.h"
#include "ui/ui_style.h"

namespace corvanda::ui {
namespace {

QString ReadmeName(const SettingsStore& store) {
    const bool english = ReadSetting(store, section::Options, key::Language, "0") == "1";
    return TrQ(Text::ReadmeFile, english ? Language::English : Language::Spanish);
}

// The path to hand the viewer: the file's own folder and the name it has there, and only for a
// regular file that lies in that folder. A link's target could be anything (the password file,
// a desktop entry or a script the viewer would run), and the viewer chooses what to do with a
// file by its name, so a link is followed only to a regular file beside it, and the viewer is
// still given the link's own name.
QString UsableFile(const QString& path) {
    if (path.isEmpty()) return {};
    const QFileInfo file(path);
    const QString folder = file.absoluteDir().canonicalPath();
    const QFileInfo target(file.canonicalFilePath());
    if (folder.isEmpty() || !target.isFile() || target.absolutePath() != folder) return {};
    return folder + QLatin1Char('/') + file.fileName();
}

// The current directory comes first, where the files stand when the game is started from its own
// folder. A game started from a menu or another folder has some other current directory, so the
// folder of the executable (a build tree, a portable copy) and the installed data folders follow.
QString FindReadme(const QString& name) {
    const QString programDir = QCoreApplication::applicationDirPath();
    const QStringList candidates = {
        QDir::current().filePath(name),
        QDir(programDir).filePath(name),
        QStandardPaths::locate(QStandardPaths::AppDataLocation, name),
        QDir(programDir).filePath("../share/corvanda/" + name),
    };
    for (const QString& path : candidates)
        if (const QString usable = UsableFile(path); !usable.isEmpty()) return usable;
    return {};
}

}  // namespace

bool OpenReadme(const SettingsStore& store, const std::function<bool(const QUrl&)>& open) {
    const QString path = FindReadme(ReadmeName(store));
    if (path.isEmpty() || !open) return false;
    return open(QUrl::fromLocalFile(path));
}

}  // namespace corvanda::ui
