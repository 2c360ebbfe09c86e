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
        if (!path.isEmpty() && QFileInfo(path).isFile()) return QFileInfo(path).canonicalFilePath();
    return {};
}

}  // namespace

bool OpenReadme(const SettingsStore& store, const std::function<bool(const QUrl&)>& open) {
    const QString path = FindReadme(ReadmeName(store));
    if (path.isEmpty() || !open) return false;
    return open(QUrl::fromLocalFile(path));
}

}  // namespace corvanda::ui
