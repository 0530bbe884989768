/*
 * Sends datagrams over loopback to the accelerometer and checks which of them become readings. The
 * fixture is itself the delegate: it binds `sender`, adds itself in each test, and `send` hands
 * over what onAcceleration has gathered in `readings`. There is no port until a delegate has been
 * added, so settings for the address or port have to be in place before addDelegate.
 */
#include "platform/udp_socket.h"
#include "stage/accelerometer.h"
#include "support/log_capture.h"
#include "support/stage/stage_test.h"
#include "support/wait.h"

namespace curtain::test {
namespace {

using Readings = std::vector<std::array<double, 4>>;

class Accelerometer : public StageTest, public CCAccelerometerDelegate {
protected:
    void onAcceleration(const CCAcceleration& r) override { readings.push_back({r.timestamp, r.x, r.y, r.z}); }

    void SetUp() override { ASSERT_FALSE(sender.bind({"127.0.0.1", 0})); }

    /// What the datagrams bring. They arrive in order, so a last, good one shows that the others have been dealt with.
    Readings send(std::vector<std::string> datagrams, const std::string& host = "127.0.0.1")
    {
        // The timestamp -1 marks this last datagram and is filtered out again below, so no test
        // data may use it.
        datagrams.push_back(",-1,,,");
        for (const std::string& datagram : datagrams)
            EXPECT_FALSE(sender.sendTo(asBytes(datagram), {host, accelerometer.port()}));
        EXPECT_TRUE(waitUntil([&] { return !readings.empty() && readings.back()[0] == -1; }));
        std::erase_if(readings, [](const auto& reading) { return reading[0] == -1; });
        return std::exchange(readings, {});
    }

    CCAccelerometer& accelerometer = *director()->getAccelerometer();
    platform::UdpSocket sender{{}};
    Readings readings;
};

TEST_F(Accelerometer, EachWellFormedDatagramIsOneReading)
{
    EXPECT_EQ(accelerometer.port(), 0);
    accelerometer.addDelegate(this);
    // 1015 dashes and the 8 characters of ",3,0,0,7" make 1023. The final 7 in the reading shows
    // that the other 477 characters are cut off.
    const std::string cutAfterItsFirstDigit = std::string(1015, '-') + ",3,0,0,7" + std::string(477, '7');
    // The text before the first comma does not count as a value. " +1e1g" gives 10, as reading
    // stops at the g, while "none", "nan" and "++1" give 0. Too few fields, or the byte 0xff in
    // front, drop the whole datagram.
    EXPECT_EQ(send({"ACC: 0,12.5,0.1,-0.2,0.98", "", "ACC,1,2,3", "\xff,1,2,3,4", ",2, +1e1g,none,nan,more",
                    ",4,\n\t-1,++1,+-1", cutAfterItsFirstDigit}),
              (Readings{{12.5, 0.1, -0.2, 0.98}, {2, 10, 0, 0}, {4, -1, 0, 0}, {3, 0, 0, 7}}));
}

TEST_F(Accelerometer, TheAxesTurnWithTheView)
{
    accelerometer.addDelegate(this);
    // Landscape right turns (0.1, 0.2) into (-0.2, 0.1); z and the timestamp stay as they are.
    const std::tuple<InterfaceOrientation, double, double> cases[] = {
        {InterfaceOrientation::PortraitUpsideDown, -0.2, -0.1},
        {InterfaceOrientation::LandscapeRight, -0.2, 0.1},
        {InterfaceOrientation::LandscapeLeft, 0.2, -0.1},
    };
    for (const auto& [orientation, x, y] : cases) {
        EAGLView::sharedEGLView()->setOrientation(orientation);
        EXPECT_EQ(send({",5,0.1,0.2,0.9"}), (Readings{{5, x, y, 0.9}}));
    }
}

TEST_F(Accelerometer, OnlyTheAddressOfTheSettingIsListenedOn)
{
    // 127.0.0.2 stands for an address of this machine that the network reaches.
    accelerometer.addDelegate(this);
    EXPECT_FALSE(sender.sendTo(asBytes(",1,0,0,0"), {"127.0.0.2", accelerometer.port()}));
    EXPECT_EQ(send({",2,0,0,0"}), (Readings{{2, 0, 0, 0}}));
}

TEST_F(Accelerometer, AnotherAddressMayBeSet)
{
    const ScopedSetting address("accelerometer.address", "127.0.0.2");
    accelerometer.addDelegate(this);
    EXPECT_FALSE(sender.sendTo(asBytes(",1,0,0,0"), {"127.0.0.1", accelerometer.port()}));
    EXPECT_EQ(send({",2,0,0,0"}, "127.0.0.2"), (Readings{{2, 0, 0, 0}}));
}

TEST_F(Accelerometer, APortInUseIsLogged)
{
    const LogCapture log;
    // `sender` already holds this port, so listening on it must fail.
    const ScopedSetting port("accelerometer.port", static_cast<double>(sender.port()));
    accelerometer.addDelegate(this);
    EXPECT_TRUE(log.contains("cannot listen on port " + std::to_string(sender.port())));
}

} // namespace
} // namespace curtain::test
