/*
 * Points each service in g_platform at its Windows implementation, one shared object per type, and
 * does so once however often it is asked.
 */
#include "win32/services/windows_platform.h"

#include "platform/platform.h"
#include "win32/forms/export_progress_form.h"
#include "win32/forms/mail_settings_form.h"
#include "win32/forms/print_forms.h"
#include "win32/services/cls_picture.h"
#include "win32/services/registry_settings.h"
#include "win32/services/simple_mapi.h"
#include "win32/services/windows_automation.h"
#include "win32/services/windows_locale.h"
#include "win32/services/windows_messages.h"
#include "win32/services/windows_preview.h"
#include "win32/services/windows_printers.h"
#include "win32/services/windows_shell.h"

namespace velmora {
namespace {

template <typename Service>
Service* Only() {
    // Each Service type gets its own static, built on the first call. The pointer is only lent:
    // nobody may delete it.
    static Service service;
    return &service;
}

// The result carries no news; it gives the static in InstallWindowsPlatform a value to be
// initialised with.
bool Install() {
    g_platform.messages = Only<WindowsMessages>();
    g_platform.queue = Only<WindowsMessageQueue>();
    g_platform.settings = Only<RegistrySettings>();
    g_platform.automation = Only<WindowsAutomation>();
    g_platform.mail = Only<SimpleMapi>();
    g_platform.mailSettings = Only<WindowsMailSettings>();
    g_platform.printers = Only<WindowsPrinters>();
    g_platform.printWindows = Only<PrintForms>();
    g_platform.locale = Only<WindowsLocale>();
    g_platform.previewWindows = Only<WindowsPreview>();
    g_platform.clock = Only<WindowsClock>();
    g_platform.shell = Only<WindowsShell>();
    g_platform.exportProgress = Only<ExportProgressForms>();
    g_platform.pictures = Only<WindowsPictures>();
    return true;
}

}  // namespace

void InstallWindowsPlatform() {
    // C++ runs the initialiser of a local static once and makes other threads wait for it, so no
    // caller returns before the pointers are set.
    [[maybe_unused]] static const bool installed = Install();
}

}  // namespace velmora
