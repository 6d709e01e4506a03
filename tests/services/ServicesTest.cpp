/*
 * Checks the address helpers against tables of input and expected output, then the recording
 * services, the app's facts and the real services of this machine. The recording services write
 * links, clipboard text and haptic taps into a ServiceRecord that the tests read back; the real
 * ones have no such record. Both kinds refuse a link that IsOpenableUrl would not allow and write
 * one log line about it.
 */
#include "platform/services/Services.h"
#include "platform/services/Url.h"

#include <gtest/gtest.h>

#include <regex>

using namespace pf;

namespace {

// Works on bytes, not characters: the é is the two bytes C3 A9 and becomes %C3%A9. The lone FF is
// not valid UTF-8 and is still escaped; as a signed char it is negative, so it has to be turned
// into hex as an unsigned byte. A space becomes %20 here, not the plus of a form value.
TEST(Url, EscapeKeepsUnreservedAndEscapesEveryOtherByte) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Delvari-0.1_beta~x", "Delvari-0.1_beta~x"},
        {"two words", "two%20words"},
        {"a+b=c&d", "a%2Bb%3Dc%26d"},
        {"/?#@:", "%2F%3F%23%40%3A"},
        {"100%", "100%25"},
        {"line\nbreak", "line%0Abreak"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"\xFF", "%FF"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(EscapeUrl(text), escaped) << text;
}

TEST(Url, MailtoEscapesSubjectAndBody) {
    // The line break becomes %0A and the & becomes %26; a bare & would end the body and begin
    // another field.
    EXPECT_EQ(MailtoUrl("help@delvari.example", "Bug report", "Level 3\nIt crashed & froze"),
              "mailto:help@delvari.example?subject=Bug%20report&body=Level%203%0AIt%20crashed%20%26%20froze");
    // The question mark and equals sign of the address are escaped, while its @ stays. Empty
    // fields are still written out.
    EXPECT_EQ(MailtoUrl("a b@x.example?cc=z", "", ""), "mailto:a%20b@x.example%3Fcc%3Dz?subject=&body=")
        << "an address cannot smuggle in fields of its own";
}

TEST(Url, OnlyWebPagesAndMailMayBeOpened) {
    // The scheme is compared without regard to case and as a whole, so httpsx fails. Something has
    // to follow it, and a space or control character anywhere refuses the link.
    const std::pair<std::string, bool> cases[] = {
        {"https://delvari.example/privacy", true},
        {"http://delvari.example", true},
        {"HTTPS://DELVARI.EXAMPLE", true},
        {"mailto:help@delvari.example?subject=Hi", true},
        {"", false},
        {"https://", false},
        {"mailto:", false},
        {"ftp://delvari.example", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"httpsx://delvari.example", false},
        {" https://delvari.example", false},
        {"https://delvari.example/a b", false},
        {"https://delvari.example/\n--flag", false},
        {"https://delvari.example/\x7f", false},
    };
    for (const auto& [url, openable] : cases)
        EXPECT_EQ(IsOpenableUrl(url), openable) << url;
}

struct Recording : ::testing::Test {
    Log log;
    // Made without a data directory. It has to stand after the log it points to and before the
    // record, which is taken from it.
    std::unique_ptr<Services> services = Services::Recording(&log);
    ServiceRecord& record = *services->record();
};

TEST_F(Recording, KeepsOpenedLinksAndRefusesUnsafeOnes) {
    EXPECT_TRUE(services->links->OpenUrl("https://delvari.example/help"));
    EXPECT_TRUE(services->links->OpenMail("help@delvari.example", "Hello there", "Body"));
    EXPECT_FALSE(services->links->OpenUrl("file:///home"));
    // The refused link leaves no entry, and a mail is kept as the finished mailto address.
    EXPECT_EQ(record.openedUrls,
              (std::vector<std::string>{"https://delvari.example/help",
                                        "mailto:help@delvari.example?subject=Hello%20there&body=Body"}));
    const auto lines = log.Take();
    // The two accepted links log nothing, so the single line belongs to the refusal.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_NE(lines[0].text.find("file:///home"), std::string::npos);
}

TEST_F(Recording, KeepsClipboardAndHaptics) {
    EXPECT_EQ(services->clipboard->GetText(), "");
    services->clipboard->SetText("DELV-42");
    EXPECT_EQ(services->clipboard->GetText(), "DELV-42");
    EXPECT_EQ(record.clipboard, "DELV-42");
    services->haptics->LightImpact();
    services->haptics->LightImpact();
    EXPECT_EQ(record.lightImpacts, 2);
    // The recording device reports fixed facts, so this text is the same on every machine.
    EXPECT_EQ(services->device->Read().Describe(), "Headless Recording, None, 4096 MB, 4 CPUs, 432x936");
}

TEST(AppInfo, VersionAndFrameRate) {
    EXPECT_TRUE(std::regex_match(AppInfo::version(), std::regex(R"(\d+\.\d+\.\d+)"))) << AppInfo::version();
    AppInfo app;
    EXPECT_EQ(app.targetFrameRate(), 60);
    // 30 and 120 lie within the limits and are kept, while 0 and 1000 end at the nearest limit.
    // The first pair spells out its type because the braces after it have none of their own.
    for (auto [set, kept] :
         {std::pair{30, 30}, {120, 120}, {0, AppInfo::MinFrameRate}, {1000, AppInfo::MaxFrameRate}}) {
        app.SetTargetFrameRate(set);
        EXPECT_EQ(app.targetFrameRate(), kept) << set;
    }
}

TEST(RealServices, DescribeThisMachineAndRefuseUnsafeLinks) {
    Log log;
    auto services = Services::Real(&log);
    EXPECT_EQ(services->record(), nullptr);
    const DeviceFacts facts = services->device->Read();
    EXPECT_FALSE(facts.platform.empty());
    EXPECT_FALSE(facts.os.empty());
    // The real figures differ from machine to machine, so only their being present is checked.
    EXPECT_GT(facts.cpuCount, 0);
    EXPECT_GT(facts.memoryMb, 0);
    services->haptics->LightImpact(); // nothing to vibrate here, and no harm in asking
    EXPECT_FALSE(services->links->OpenUrl("javascript:alert(1)"));
    // The one line is the refused link's, which also shows that the haptic call logged nothing.
    EXPECT_EQ(log.Take().size(), 1u);
}

} // namespace
