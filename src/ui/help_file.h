#pragma once
// The help menu's read-me item: the help file of the stored language in the system's text viewer.

#include <QDesktopServices>
#include <QUrl>
#include <functional>

#include "core/settings_store.h"

namespace corvanda::ui {

// Opens "readme.txt", or "ereadme.txt" when "Idioma" is exactly "1", through open (the desktop's
// viewer, which does not wait). The file is looked for in the current directory, then beside the
// executable, then in the installed data folders. Returns whether the viewer was started; every
// failure, a missing file included, is silent.
bool OpenReadme(const SettingsStore& store,
                const std::function<bool(const QUrl&)>& open = QDesktopServices::openUrl);

}  // namespace corvanda::ui
