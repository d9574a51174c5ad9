#include "tests/client/ClientFixture.h"

namespace velmor::test {
namespace {

TEST(DeterminismTest, TheSameScriptGetsTheSameAnswersByteForByte) {
    const std::string script = R"(client wait
run 10
world enter
run 37 7
mouse turn 33 -7
mouse 300 200
key 76 tap
key 87 down
run 40
key 87 up
query frame
query view
query input
spawn zombie 9 60 12 nameTag="A \"B\"" hurtTime=7
spawn item 8 60 9 item="stone"
set player.onFire true
set level.time 13000
set dimension.rainLevel 0.5
chat hello
screen inventory_screen
mouse click 1
pad stick 1 0.25 -1
run 25 12.5
query frame
query view
query controls
query sent
server play.example.net
run 7
query view
key 35 tap
client wait
query chat
query clipboard
query code
quit
)";
    const auto play = [&] {
        const TempFolder folder;
        writeFile(folder / "script", script);
        return playInANewProcess(folder, folder / "script");
    };
    const std::string first = play();
    EXPECT_EQ(first.find("\"ok\":false"), std::string::npos) << first;
    EXPECT_NE(first.find("Ejected!"), std::string::npos);
    // Where the process lies in memory differs, and with it the bytes of code; that it is the original does not.
    EXPECT_EQ(first, play());
}

} // namespace
} // namespace velmor::test
