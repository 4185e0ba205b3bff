/*
 * Builds errors, turns the exception being handled into one, and reports it to the log and the
 * user. When a step throws, Routine::Step calls AskToRetry from its catch block; that takes
 * Error::Current and passes it to ErrorLogger, whose answer decides whether the step runs again or
 * the routine is left. A failure to write the log is dropped and the box still appears; a failure
 * to show the box counts as Cancel.
 */
#include "common/error.h"

#include <new>
#include <stdexcept>
#include <utility>

#include "common/code_page.h"
#include "common/dates.h"
#include "common/file.h"
#include "platform/platform.h"

namespace velmora {
namespace {

constexpr const wchar_t* kLogFile = L"c:\\error.log";

const wchar_t* Describe(ErrorCode code) {
    switch (code) {
        case ErrorCode::InvalidArgument: return L"Argumento o llamada a procedimiento no válida";
        case ErrorCode::Overflow: return L"Desbordamiento";
        case ErrorCode::OutOfMemory: return L"Memoria insuficiente";
        case ErrorCode::Subscript: return L"El subíndice está fuera del intervalo";
        case ErrorCode::DivisionByZero: return L"División por cero";
        case ErrorCode::TypeMismatch: return L"No coinciden los tipos";
        case ErrorCode::BadFileNumber: return L"Nombre o número de archivo incorrecto";
        case ErrorCode::FileNotFound: return L"No se ha encontrado el archivo";
        case ErrorCode::DeviceIo: return L"Error de E/S de dispositivo";
        case ErrorCode::DiskFull: return L"Disco lleno";
        case ErrorCode::PastEndOfFile: return L"La entrada de datos sobrepasó el final del archivo";
        case ErrorCode::PermissionDenied: return L"Permiso denegado";
        case ErrorCode::FileAccess: return L"Error de acceso a la ruta o al archivo";
        case ErrorCode::PathNotFound: return L"No se ha encontrado la ruta de acceso";
        case ErrorCode::InvalidUseOfNull: return L"Uso no válido de Null";
        case ErrorCode::InvalidPropertyValue: return L"El valor de la propiedad no es válido";
        case ErrorCode::CannotCreateObject: return L"El componente ActiveX no puede crear el objeto";
        case ErrorCode::ObjectRequired: return L"Se requiere un objeto";
        case ErrorCode::NoSuchMember: return L"El objeto no admite esta propiedad o método";
        case ErrorCode::Automation: return L"Error de automatización";
        case ErrorCode::Printer: return L"Error de la impresora";
        case ErrorCode::Internal: break;
    }
    // Numbers outside the enumeration end here too. NamingFile casts whatever number an error
    // carries, so one raised by another component can arrive.
    return L"Error interno";
}

void AppendToLog(const char* module, const char* routine, int line, const Error& error) {
    // The block is complete before the file is opened, so a failure in the clock, the locale or a
    // conversion leaves no partial entry.
    std::string block = "Creado en  : " + ToAnsi(NowText()) + "\r\n";
    block += "Source     : " + ToAnsi(error.source) + "\r\n";
    block += std::string("Generado en: Modulo:") + module + "  ->Rutina:" + routine +
             "  ->Linea:" + std::to_string(line) + "\r\n";
    // This label has an accent, so it is converted together with the text; the plain ASCII labels
    // need no conversion.
    block += ToAnsi(L"Descripción: " + std::to_wstring(error.number) + L"  " + error.description);
    block += "\r\n\r\n";

    File log(kLogFile, File::Mode::Append);
    log.Write(block);
    log.Close();
}

}  // namespace

Error::Error(ErrorCode code, const std::wstring& detail)
    : number(static_cast<int32_t>(code)), source(L"VelmoraPrinter"), description(Describe(code)) {
    // FileNotFound with the detail "a.pdf" reads "No se ha encontrado el archivo: a.pdf".
    if (!detail.empty()) description += L": " + detail;
}

Error::Error(int32_t number, std::wstring source, std::wstring description)
    : number(number), source(std::move(source)), description(std::move(description)) {}

Error Error::Current() {
    try {
        // Rethrown only to sort it by type. With no exception in progress, a bare throw ends the
        // program.
        throw;
    } catch (const Error& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return Error(ErrorCode::OutOfMemory);
    } catch (const std::length_error&) {
        // A string or container asked to grow past its largest possible size; reported like memory
        // that ran out.
        return Error(ErrorCode::OutOfMemory);
    } catch (const std::out_of_range&) {
        return Error(ErrorCode::Subscript);
    } catch (...) {
        // Anything else loses its own message and becomes the internal error, number 51.
        return Error(ErrorCode::Internal);
    }
}

Answer ErrorLogger(const char* module, const char* routine, int line, const Error& error) {
    try {
        AppendToLog(module, routine, line, error);
    } catch (...) {
        // An ordinary user often may not write to the root of C:. The box matters more than the log.
    }
    // Step 10 of LF in PAGINOR shows as "Módulo PAGINOR.LF.10", with the description on the next
    // line.
    const std::wstring text = L"Módulo " + ToWide(module) + L"." + ToWide(routine) + L"." +
                              std::to_wstring(line) + L"\r\n" + error.description;
    const std::wstring title = error.source + L"  " + std::to_wstring(error.number);
    const Answer answer = g_platform.messages->Show(text, BoxStyle::RetryCancel, title);
    // Whatever else the box answers counts as Cancel, so callers meet just these two values.
    return answer == Answer::Retry ? Answer::Retry : Answer::Cancel;
}

// Must run while the catch block in Step is still active, or Current has nothing to rethrow. An
// exception leaving a noexcept function would end the program, so false is returned and the
// routine is left as after Cancel.
bool Routine::AskToRetry(int line) const noexcept {
    try {
        return ErrorLogger(module, name, line, Error::Current()) == Answer::Retry;
    } catch (...) {
        return false;  // Not even the memory to ask.
    }
}

}  // namespace velmora
