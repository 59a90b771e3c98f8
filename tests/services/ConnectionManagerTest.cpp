/*
 * Raises PingStarted on the hub and checks which answer the connection manager raises, and in
 * which frame. The manager's checker sits in the runtime's scene and polls a probe from frame to
 * frame, so a test has to run frames after the raise. Fake probes follow a script of when they
 * finish and with what result, while an override sets the device's reachability. One last test
 * sends a real echo to the loopback address.
 */
#include "services/ConnectionManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "platform/net/IcmpEchoProbe.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/Application.h"
#include "services/FakeProbes.h"

namespace rubout {
namespace {

using platform::NetworkReachability;

// A fixed-step run with the hub, the connection manager on fake probes, and
// a record of which answer came in which frame after PingStarted.
class ConnectionCheck : public ::testing::Test {
protected:
    static constexpr const char* ProbedAddress = "127.0.0.9";

    // The manager gets its hub, application, probe factory and address before Init(). The test's
    // own handlers write down whichever answer comes.
    ConnectionCheck() {
        hub.Init();
        manager.m_events = &hub;
        manager.application = &application;
        manager.probeFactory = probes.Factory();
        manager.pingAddress = ProbedAddress;
        manager.Init();
        hub.adEvents.PingResolved.Attach(this, "resolved", [this] { Answer("resolved"); });
        hub.adEvents.PingFailed.Attach(this, "failed", [this] { Answer("failed"); });
    }

    // Also guards against a double report: in any test here, an answer that follows another fails
    // the expectation.
    void Answer(std::string what) {
        EXPECT_FALSE(answer) << "a second answer: " << what;
        answer = std::move(what);
        answeredAtFrame = frame;
    }
    void Frame() {
        ++frame;
        runtime.GetClock().BeginFrame(0);
        runtime.RunLogicPhases();
        runtime.RunClosingPhases();
    }
    // Raises PingStarted and runs frames until an answer or FRAMES have passed.
    void PingAndRun(int frames) {
        // Counting from 0 before the raise means that an answer given inside the raise would be
        // recorded as frame 0. An earlier answer is not cleared, and with one present the loop
        // below would not run.
        frame = 0;
        hub.adEvents.PingStarted.Raise();
        while (!answer && frame < frames) Frame();
    }

    platform::Runtime runtime{true};
    EventManager hub;
    platform::Application application;
    testing::FakeProbes probes;
    ConnectionManager manager;
    int frame = 0;
    std::optional<std::string> answer;
    int answeredAtFrame = -1;
};

// Finds the checker by name in the active scene and makes sure it is the same component the
// manager refers to, not a second one.
TEST_F(ConnectionCheck, InitPutsTheCheckerOnARootObjectOfTheCurrentScene) {
    platform::SceneObject* checker = runtime.Scenes().ActiveScene().Find(ConnectionManager::CheckerName);
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(checker->GetComponent<ConnectionChecker>(), manager.connectionChecker.Get());
}

// In the script, the first value is the poll at which the probe finishes, or nullopt for never;
// the second is its result, where -1 stands for no answer. An unanswered probe that finishes in
// time leaves the decision to the reachability, but running into the deadline fails even on a
// local network.
struct ProbeCase {
    const char* name;
    testing::ProbeScript probe;
    NetworkReachability reachability;
    const char* answer;
    int frame;  // the frame after PingStarted in which the answer comes
    // GoogleTest finds this function by its name and signature and prints the case's name in place
    // of its raw bytes.
    friend void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }
};

class ConnectionCheckCases : public ConnectionCheck, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ConnectionCheckCases, AnswersAsTheProbeAndTheDeviceNetworkSay) {
    const ProbeCase& c = GetParam();
    application.SetReachabilityOverride(c.reachability);
    probes.next = c.probe;
    // The limit of 200 frames lies well past the deadline at frame 90, so a missing answer is a
    // real one and not a run cut short.
    PingAndRun(200);
    ASSERT_TRUE(answer);
    EXPECT_GT(answeredAtFrame, 0) << "no answer inside the raise of PingStarted";
    EXPECT_EQ(*answer, c.answer);
    EXPECT_EQ(answeredAtFrame, c.frame);
    // One ping makes one probe, and it must be released whether it answered, failed or ran out of
    // time.
    ASSERT_EQ(probes.made.size(), 1u);
    EXPECT_EQ(probes.made[0]->address, ProbedAddress);
    EXPECT_TRUE(probes.made[0]->released);
}

// The first poll is in the frame after PingStarted (frame 1), never inside
// its raise; 90 frames of 1/60 s reach the 1.5 s deadline.
INSTANTIATE_TEST_SUITE_P(
    Probes, ConnectionCheckCases,
    ::testing::Values(
        ProbeCase{"AnsweredAtTheFirstPoll", {1, 12}, NetworkReachability::NotReachable, "resolved", 1},
        ProbeCase{"AnsweredLater", {4, 30}, NetworkReachability::NotReachable, "resolved", 4},
        ProbeCase{"NoAnswerOnALocalNetwork", {3, -1}, NetworkReachability::ReachableViaLocalArea, "resolved", 3},
        ProbeCase{"NoAnswerOnMobileData", {3, 0}, NetworkReachability::ReachableViaCarrier, "resolved", 3},
        ProbeCase{"NoAnswerAndNoNetwork", {3, -1}, NetworkReachability::NotReachable, "failed", 3},
        ProbeCase{"FailsAtOnceWithoutNetwork", {1, -1}, NetworkReachability::NotReachable, "failed", 1},
        ProbeCase{"NeverFinishes", {std::nullopt, -1}, NetworkReachability::ReachableViaLocalArea, "failed", 90},
        ProbeCase{"FinishesInTheFrameTheDeadlinePasses", {90, 20}, NetworkReachability::ReachableViaLocalArea,
                  "failed", 90},
        ProbeCase{"FinishesOneFrameBeforeTheDeadline", {89, 20}, NetworkReachability::NotReachable, "resolved",
                  89}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectionCheck, ASecondPingWhileOneRunsReplacesItAndOnlyTheSecondReports) {
    probes.next = {std::nullopt, -1};
    hub.adEvents.PingStarted.Raise();
    for (int i = 0; i < 60; ++i) Frame();
    probes.next = {5, 40};
    PingAndRun(200);
    ASSERT_EQ(probes.made.size(), 2u);
    EXPECT_TRUE(probes.made[0]->released) << "the first probe is stopped and let go";
    EXPECT_EQ(answer, "resolved");
    EXPECT_EQ(answeredAtFrame, 5);
    // By now 60 + 5 + 120 = 185 frames have passed since the first ping and 125 since the second,
    // so both 90-frame deadlines are over; a late report would fail in Answer().
    for (int i = 0; i < 120; ++i) Frame();  // the first one's deadline passes: still one answer
}

TEST_F(ConnectionCheck, AnAnsweredEchoFromLoopbackCountsAsConnectedWithoutAnyNetwork) {
    if (platform::IcmpEchoProbe("127.0.0.1").Kind() == platform::IcmpEchoProbe::SocketKind::None)
        GTEST_SKIP() << "this system allows neither ICMP datagram nor raw sockets";
    // With no network reported, an unanswered probe would end as "failed", so "resolved" can come
    // only from the echo itself.
    application.SetReachabilityOverride(NetworkReachability::NotReachable);
    manager.pingAddress = "127.0.0.1";
    manager.connectionChecker->startProbe = platform::IcmpEchoProbe::Start;
    // Real time passes between frames here, as it would in play.
    hub.adEvents.PingStarted.Raise();
    // The sleep gives the reply real time to arrive, while the game clock still moves by 1/60 s a
    // frame. Eighty frames are about 1.33 s, short of the 1.5 s deadline.
    for (int i = 0; i < 80 && !answer; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame();
    }
    EXPECT_EQ(answer, "resolved");
}

}  // namespace
}  // namespace rubout
