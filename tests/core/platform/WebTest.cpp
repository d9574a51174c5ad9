#include "core/platform/Web.h"

#include "core/SystemHelpers.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SilentNameServer.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using namespace std::chrono_literals;

using test::LoopbackServer;
using test::Reply;
using testing::HasSubstr;

Reply redirect(const std::string& target) {
    return {"HTTP/1.1 302 Found\r\nLocation: " + target + "\r\nContent-Length: 0\r\n\r\n"};
}

TEST(Web, OnlyAWholeAnswerCounts) {
    std::string gone;
    {
        const LoopbackServer shortLived({});
        gone = shortLived.address();
    }
    const LoopbackServer server({
        {"/good", Reply::ok("body")},
        {"/early", {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf"}},
        {"/silent", {""}},
        {"/rubbish", {std::string("\0\xFF\r\n\r\n rubbish", 12)}},
        {"/endless", {"HTTP/1.1 200 OK\r\n\r\n" + std::string(1 << 20, 'x'), Reply::Then::Repeat}},
        {"/moved", redirect("/good")},
        {"/circle", redirect("/circle")},
        {"/local", redirect("file:///etc/passwd")},
    });
    struct Case {
        const char* name;
        std::string url;
        std::string body;
        bool downloaded;
    };
    const Case cases[] = {
        {"whole", server.address() + "/good", "body", true},
        {"an error's text is a body but no file", server.address() + "/unknown", "none", false},
        {"redirected", server.address() + "/moved", "body", true},
        {"redirected for ever", server.address() + "/circle", "", false},
        {"redirected to a file", server.address() + "/local", "", false},
        {"closed early", server.address() + "/early", "", false},
        {"closed at once", server.address() + "/silent", "", false},
        {"not HTTP", server.address() + "/rubbish", "", false},
        {"without an end", server.address() + "/endless", "", false},
        {"server away", gone + "/good", "", false},
        {"a local file", "file:///etc/passwd", "", false},
        {"no address", "", "", false},
    };
    for (const auto& [name, url, body, downloaded] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(httpGet(url), body);
        const test::TempFolder folder;
        test::writeFile(folder / "target", "as before");
        EXPECT_EQ(webDownload(url, folder / "target"), downloaded);
        EXPECT_EQ(test::readFile(folder / "target"), downloaded ? "body" : "as before");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
    EXPECT_FALSE(webDownload(server.address() + "/good", "/nonexistent/folder/target"));
}

TEST(Web, ARequestSaysWhoAsksAndGoesStraightToTheServer) {
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    const LoopbackServer server({});
    EXPECT_EQ(httpGet(server.address() + "/player/Two Words\xC3\xA9%21?a=b"), "none");
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_THAT(server.requests()[0], HasSubstr("GET /player/Two%20Words%C3%A9%21?a=b HTTP"));
    EXPECT_THAT(server.requests()[0], HasSubstr("User-Agent: Mozilla/4.0 (compatible)\r\n"));
}

TEST(Web, AServerThatWantsToHoldItsClientIsLeft) {
    const std::string head = "HTTP/1.1 200 OK\r\n\r\n";
    const LoopbackServer server({
        {"/mute", {"", Reply::Then::Hold}},
        {"/stuck", {head + "begun", Reply::Then::Hold}},
        {"/drip", {head, Reply::Then::Drip}},
        {"/flood", {head + std::string(1 << 20, 'x'), Reply::Then::Repeat}},
        {"/heads", {"HTTP/1.1 200 OK: " + std::string(1 << 10, 'x') + "\r\n", Reply::Then::Repeat}},
    });
    // Each is bounded by one limit alone.
    const WebLimits patient{1h, 1h, 1h, std::size_t{1} << 40};
    const auto leftWith = [&](const char* path, WebLimits limits) {
        return webGet(server.address() + path, "", limits).empty();
    };
    WebLimits limits = patient;
    limits.silence = 20ms;
    EXPECT_TRUE(leftWith("/mute", limits));
    EXPECT_TRUE(leftWith("/stuck", limits));
    EXPECT_TRUE(leftWith("/drip", limits));
    limits = patient;
    limits.total = 20ms;
    EXPECT_TRUE(leftWith("/drip", limits));
    limits = patient;
    limits.bytes = std::size_t{1} << 22;
    EXPECT_TRUE(leftWith("/flood", limits));
    EXPECT_TRUE(leftWith("/heads", limits));
    limits = patient;
    limits.connecting = 20ms;
    EXPECT_EQ(webGet("http://unanswered.test/", "", limits), "");
    EXPECT_TRUE(test::lookingUp);
    test::endLookUps();
}

TEST(Web, CancelEndsALookUpThatIsUnderWay) {
    std::thread asking([] { EXPECT_EQ(httpGet("http://unanswered.test/"), ""); });
    test::lookingUp.wait(false);
    cancelWebRequests();
    asking.join();
    test::endLookUps();
}

TEST(Web, CancelEndsTheRequestUnderWayAndAllLaterOnes) {
    const LoopbackServer server({{"/slow", {"HTTP/1.1 200 OK\r\n\r\nbegun", Reply::Then::Hold}}});
    std::string answer = "not yet";
    std::thread asking([&] { answer = httpGet(server.address() + "/slow"); });
    server.waitForRequests(1);
    cancelWebRequests();
    asking.join();
    EXPECT_EQ(answer, "");
    EXPECT_EQ(httpGet(server.address() + "/unknown"), "");
    EXPECT_EQ(server.requests().size(), 1);
}

} // namespace
} // namespace velmor
