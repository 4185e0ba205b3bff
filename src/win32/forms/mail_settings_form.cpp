#include "win32/forms/mail_settings_form.h"

#include "win32/forms/form.h"

namespace velmora {
namespace {

enum { kSavedReport = 1, kPdf, kRecipients, kAccept, kCancel, kCaption };

constexpr FormLayout kLayout{"frmConfig", L"Configurar ...", 5400, 2670};

constexpr int kFrameLeft = 150;
constexpr int kFrameTop = 75;

constexpr TwipsBox InFrame(int left, int top, int width, int height) {
    return {kFrameLeft + left, kFrameTop + top, width, height};
}

constexpr Control kControls[] = {
    {kCaption, Kind::Frame, L"Configuración de Email", InFrame(0, 0, 5115, 2025), kBold},
    {kCaption, Kind::Label, L"Adjuntar los siguientes tipos de archivos ", InFrame(150, 300, 3840, 240)},
    {kSavedReport, Kind::CheckBox, L"Archivo VMR (Ordanix Visor de reportes)", InFrame(750, 600, 3765, 195)},
    {kPdf, Kind::CheckBox, L"Archivo PDF (Documento PDF de Acrobat Reader)", InFrame(750, 900, 3990, 195)},
    {kCaption, Kind::Label, L"Destinatarios predeterminados", InFrame(150, 1290, 3840, 240)},
    {kRecipients, Kind::TextBox, L"", InFrame(60, 1560, 4935, 285)},
    {kAccept, Kind::Button, L"Aceptar", {2775, 2235, 1215, 315}},
    {kCancel, Kind::Button, L"Cancelar", {4050, 2235, 1215, 315}},
};

class frmConfig : public Form {
public:
    frmConfig(const MailChoices& shown, const MailSettingsDialog::Accept& accept)
        : Form(kLayout, kControls), m_accept(accept) {
        SetChecked(kSavedReport, shown.savedReport);
        SetChecked(kPdf, shown.pdf);
        SetText(kRecipients, shown.recipients);
    }

private:
    void OnClick(int id) override {
        if (id == kCancel ||
            (id == kAccept && m_accept({Checked(kSavedReport), Checked(kPdf), Text(kRecipients)})))
            Unload();
    }

    const MailSettingsDialog::Accept& m_accept;
};

}  // namespace

void WindowsMailSettings::Show(const MailChoices& shown, const Accept& accept) {
    frmConfig(shown, accept).ShowModal();
}

}  // namespace velmora
