// The services through which the core reaches the machine that it runs on.
#pragma once

namespace velmora {

class Automation;
class Clock;
class ExportProgressWindows;
class Locale;
class Mail;
class MailSettingsDialog;
class MessageQueue;
class Messages;
class Pictures;
class PreviewWindows;
class PrintWindows;
class Printers;
class SettingsStore;
class Shell;

// One set serves the whole process, so a service keeps what belongs to a thread apart by itself.
struct Platform {
    Messages* messages = nullptr;
    MessageQueue* queue = nullptr;
    SettingsStore* settings = nullptr;
    Automation* automation = nullptr;
    Mail* mail = nullptr;
    MailSettingsDialog* mailSettings = nullptr;
    Printers* printers = nullptr;
    PrintWindows* printWindows = nullptr;
    Locale* locale = nullptr;
    PreviewWindows* previewWindows = nullptr;
    Clock* clock = nullptr;
    Shell* shell = nullptr;
    ExportProgressWindows* exportProgress = nullptr;
    Pictures* pictures = nullptr;
};

// Filled once, before the first control exists: by the Windows shell, or by a test.
inline Platform g_platform;

}  // namespace velmora
