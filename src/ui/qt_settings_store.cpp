#include "ui/qt_settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <cerrno>
#include <string>

#include "core/settings.h"

namespace corvanda {

namespace {

// Far above any settings file the game writes, and read in well under a second: a file that
// large has been filled by something else, yet its options and statistics are the player's.
// A bigger one is not read: it is moved aside at the first write, and the game starts afresh.
constexpr qint64 kMaxFileBytes = qint64{64} << 20;

enum class FileState { Missing, Regular, TooLarge, Refused };

struct FileRead {
    FileState state = FileState::Refused;
    std::string bytes;
};

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Reads the file only when it is a regular file or a link to one. Anything else (a FIFO, a
// device, a folder, a link to nothing) is refused without being opened for long: the open does
// not wait, and what was opened is checked again, so that a swap in between changes nothing.
FileRead ReadRegularFile(const QString& path) {
    const QByteArray name = Native(path);
    struct stat seen {};
    if (::lstat(name.constData(), &seen) != 0) return {errno == ENOENT ? FileState::Missing : FileState::Refused, {}};
    if (S_ISLNK(seen.st_mode) && ::stat(name.constData(), &seen) != 0) return {};
    if (!S_ISREG(seen.st_mode)) return {};
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {};
    if (::fstat(fd, &seen) != 0 || !S_ISREG(seen.st_mode) || seen.st_size > kMaxFileBytes) {
        ::close(fd);
        return {S_ISREG(seen.st_mode) && seen.st_size > kMaxFileBytes ? FileState::TooLarge : FileState::Refused, {}};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    // As much as fstat saw and a byte more, which shows a file that has grown since; only then is
    // more read, up to a byte past the limit. A read of the limit at once would ask for 64 MB of
    // memory for a file of a few hundred bytes.
    std::string bytes;
    qint64 wanted = seen.st_size + 1;
    for (;;) {
        const std::size_t had = bytes.size();
        bytes.resize(had + static_cast<std::size_t>(wanted));
        const qint64 got = file.read(bytes.data() + had, wanted);
        if (got < 0 || file.error() != QFileDevice::NoError) return {};
        bytes.resize(had + static_cast<std::size_t>(got));
        if (got < wanted || static_cast<qint64>(bytes.size()) > kMaxFileBytes) break;
        wanted = kMaxFileBytes + 1 - static_cast<qint64>(bytes.size());
    }
    if (static_cast<qint64>(bytes.size()) > kMaxFileBytes) return {FileState::TooLarge, {}};
    return {FileState::Regular, std::move(bytes)};
}

// Changes whenever the file is replaced or written: device, inode, size and both times.
std::string Stamp(const QString& path) {
    struct stat st {};
    if (::stat(Native(path).constData(), &st) != 0) return "none";
    return std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino) + ':' + std::to_string(st.st_size) + ':' +
           std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec) + ':' +
           std::to_string(st.st_ctim.tv_sec) + '.' + std::to_string(st.st_ctim.tv_nsec);
}

// Written unbuffered, so that a disk that fills up fails the write itself: a buffered QSaveFile
// only writes at its commit, whose failed flush then still puts the empty file in place of the
// old one.
bool SaveWhole(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The settings folder may be made, and the config folder it stands in, but nothing above: a
// home that is not there is not made (the game then keeps its settings in memory for the run).
bool MakeFolderFor(const QFileInfo& file) {
    const QString folder = file.absolutePath();
    if (QFileInfo(folder).isDir()) return true;
    const QString config = QFileInfo(folder).absolutePath();
    if (!QFileInfo(config).isDir() && !QFileInfo(QFileInfo(config).absolutePath()).isDir()) return false;
    return QDir().mkpath(folder);
}

// A file too large to read is not the player's to lose: it is moved beside the file, under the
// first free name, and the game starts afresh.
bool MoveAside(const QString& path, const QString& suffix) {
    for (int n = 1; n <= 9; ++n) {
        const QString name = path + suffix + (n == 1 ? QString() : QString::number(n));
        if (QFileInfo(name).exists() || QFileInfo(name).isSymLink()) continue;
        return ::rename(Native(path).constData(), Native(name).constData()) == 0;
    }
    return false;
}

}  // namespace

QtSettingsStore::QtSettingsStore() : QtSettingsStore(DefaultPath()) {}

QtSettingsStore::QtSettingsStore(const QString& iniPath) : path_(QFileInfo(iniPath).absoluteFilePath()) {}

QString QtSettingsStore::DefaultPath() {
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base = configHome.startsWith(QLatin1Char('/')) ? configHome : QDir::homePath() + "/.config";
    return base + "/Corvanda/Corvanda.conf";
}

void QtSettingsStore::Reload() const {
    std::string stamp = Stamp(path_);
    const bool unchanged = loaded_ && stamp == stamp_;
    loaded_ = true;
    if (unchanged) return;  // the usual case: a single stat() and no reading
    const FileRead file = ReadRegularFile(path_);
    if (file.state == FileState::Regular)
        cache_ = ParseSettingsText(file.bytes);
    else if (file.state == FileState::Missing || file.state == FileState::TooLarge)
        cache_ = {};
    stamp_ = std::move(stamp);
}

std::optional<std::string> QtSettingsStore::Read(std::string_view section, std::string_view key) const {
    // The options are read many times a hand and this copy writes them itself, so they come from
    // the file as it was read; a count is read again from the disk, as it is read just before it
    // is written, so that what another copy of the game wrote is kept.
    if (!loaded_ || section == section::Stats) Reload();
    const std::string* onDisk = cache_.Find(section, key);
    const auto kept = unsaved_.find({std::string(section), std::string(key)});
    if (kept != unsaved_.end()) return Saved(kept->second, onDisk);
    if (onDisk) return *onDisk;
    return std::nullopt;
}

// What an unsaved write puts in the file that holds `onDisk`: its text, or for a count the
// change it made, on the count as the file has it now.
std::string QtSettingsStore::Saved(const Unsaved& u, const std::string* onDisk) const {
    if (!u.countWas) return u.text;
    constexpr std::int64_t kMax = std::int64_t{1} << 52;
    const auto was = ToWhole(*u.countWas, -kMax, kMax);
    const auto now = ToWhole(u.text, -kMax, kMax);
    const auto there = onDisk ? ToWhole(*onDisk, -kMax, kMax) : std::optional<std::int64_t>(0);
    if (!was || !now || !there) return u.text;
    return std::to_string(*there + (*now - *was));
}

void QtSettingsStore::Write(std::string_view section, std::string_view key, std::string_view text) {
    auto [at, added] = unsaved_.try_emplace({std::string(section), std::string(key)});
    if (added && section == section::Stats) {
        Reload();
        const std::string* was = cache_.Find(section, key);
        at->second.countWas = was ? *was : "0";
    }
    at->second.text = text;
    if (Save()) unsaved_.clear();
}

// Keeps the damaged contents beside the file, under the first name that is free (or already
// holds the same contents), before the file is written over.
bool QtSettingsStore::KeepDamaged(const std::string& bytes) {
    if (keptDamaged_ == bytes) return true;
    for (int n = 1; n <= 9; ++n) {
        const QString name = path_ + ".damaged" + (n == 1 ? QString() : QString::number(n));
        const FileRead existing = ReadRegularFile(name);
        if (existing.state == FileState::Regular && existing.bytes == bytes) {
            keptDamaged_ = bytes;
            return true;
        }
        if (existing.state == FileState::Missing && !QFileInfo(name).isSymLink()) {
            if (!SaveWhole(name, bytes)) return false;
            keptDamaged_ = bytes;
            return true;
        }
    }
    return false;
}

// Saves every unsaved text over the file as it is on disk now, under the lock that other copies
// of the game (and QSettings) take. Gives false, and leaves the file as it was, whenever that
// cannot be done safely.
bool QtSettingsStore::Save() {
    const QFileInfo info(path_);
    if (!MakeFolderFor(info)) return false;
    QLockFile lock(path_ + ".lock");
    if (!lock.tryLock(kLockWaitMs)) return false;
    FileRead current = ReadRegularFile(path_);
    if (current.state == FileState::TooLarge && !info.isSymLink() && MoveAside(path_, ".toolarge"))
        current.state = FileState::Missing;
    if (current.state == FileState::Refused || current.state == FileState::TooLarge) return false;
    SettingsText text = ParseSettingsText(current.bytes);
    if (text.damaged && !KeepDamaged(current.bytes)) return false;
    for (const auto& [address, u] : unsaved_)
        text.Set(address.first, address.second, Saved(u, text.Find(address.first, address.second)));
    const std::string bytes = SerializeSettingsText(text);
    if (current.state == FileState::Missing || bytes != current.bytes) {
        // Through a link to a regular file, the file it names is written and the link stays.
        const QString target = info.isSymLink() ? info.canonicalFilePath() : path_;
        if (target.isEmpty()) return false;
        if (current.state == FileState::Regular && ::access(Native(target).constData(), W_OK) != 0) return false;
        if (!SaveWhole(target, bytes)) return false;
    }
    text.damaged = false;
    cache_ = std::move(text);
    stamp_ = Stamp(path_);
    loaded_ = true;
    return true;
}

}  // namespace corvanda
