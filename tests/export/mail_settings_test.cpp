/*
 * Runs the mail settings dialog over stored text and checks what it shows, stores and hands back.
 * Open passes the current recipients in and lets the callback overwrite them, so emails tells
 * whether a choice was accepted.
 */
#include "export/mail_settings.h"

#include "support/core_test.h"

namespace velmora {
namespace {

class MailSettings : public CoreTest {
protected:
    void Open() {
        ShowMailSettings(emails, [&](const std::wstring& recipients) { emails = recipients; });
    }

    std::wstring emails = L"host";
};

TEST_F(MailSettings, OpensWithWhatIsStored) {
    // Blank stored recipients give way to the caller's list, while others keep their spaces. A
    // config without its second field fails with error 9 after the first choice is set, and a 7
    // fails with 380 and leaves the choices at their defaults.
    const struct {
        const wchar_t *attachments, *recipients;
        MailChoices shown;
        std::vector<std::wstring> boxes = {};
    } kCases[] = {
        {L"", L"", {true, true, L"host"}},           {L"0|1", L"  ", {false, true, L"host"}},
        {L"1|0", L" ana ", {true, false, L" ana "}}, {L"1", L"ana", {true, false, L""}, {L"Form_Load 9"}},
        {L"7|1", L"ana", {}, {L"Form_Load 380"}},
    };
    for (const auto& [attachments, recipients, shown, boxes] : kCases) {
        settings.values = {{L"MAIL_CONFIG", attachments}, {L"MAIL_DESTIN", recipients}};
        Open();
        EXPECT_EQ(mailSettings.shown, shown) << attachments;
        EXPECT_EQ(messages.Take(), boxes);
    }
}

TEST_F(MailSettings, StoresAChoiceOfAtLeastOneFile) {
    mailSettings.entered = {false, false, L"ana"};
    Open();
    EXPECT_FALSE(mailSettings.closedByAccept);
    EXPECT_THAT(messages.Take(), ElementsAre(::testing::StartsWith(L"Debe indicar por lo menos un tipo")));
    EXPECT_THAT(settings.values, IsEmpty());
    EXPECT_EQ(emails, L"host");

    mailSettings.entered = {false, true, L" ana; "};
    Open();
    EXPECT_TRUE(mailSettings.closedByAccept);
    EXPECT_EQ(settings.values[L"MAIL_CONFIG"], L"0|1");
    EXPECT_EQ(StoredMailChoices(), mailSettings.entered);
    EXPECT_EQ(emails, L" ana; ");
}

}  // namespace
}  // namespace velmora
