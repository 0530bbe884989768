/*
 * Swaps the phone's shared set of services for fakes, and puts the old set back at the end. The
 * fakes hold a reference to the `FakePhone`: they add lines to its `calls`, leave callbacks in its
 * fields, and read from it what the phone has or is. A request that takes a callback thus stays
 * open until the test calls the field. The phone must outlive the use of its fakes.
 */
#include "support/phone/fake_phone.h"

#include "platform/services/alert_service.h"
#include "platform/services/analytics_service.h"
#include "platform/services/system_service.h"

#include <fmt/format.h>

namespace curtain::test {

using namespace platform;

namespace {

using Text = const std::string&;

/// As name=value, with a point in every real number.
std::string describe(const PropertyDictionary& fields)
{
    // A field "price" of 2.5 gives "{price=2.5}". The words keep the dictionary's order.
    std::vector<std::string> words;
    for (const auto& [name, value] : fields) {
        // One decimal is kept, so 3.14 is written as 3.1 and 2 as 2.0.
        const auto* real = std::get_if<double>(&value);
        words.push_back(name + '=' + (real ? fmt::format("{:.1f}", *real) : textOf(value)));
    }
    // Doubled braces stand for literal ones, so an empty dictionary gives "{}".
    return fmt::format("{{{}}}", fmt::join(words, " "));
}

// The common base of the fakes. It derives from the service's interface, so a fake can be
// installed in its place.
template <class Service>
class Fake : public Service {
public:
    explicit Fake(FakePhone& phone)
        : m_phone(phone)
    {
    }

protected:
    // Adds the words in order, with a space before each: note("system.badge", 3) writes
    // "system.badge 3". An empty word still leaves its space, which a test has to expect.
    template <class... Words>
    void note(std::string line, const Words&... words)
    {
        ((line += fmt::format(" {}", words)), ...);
        m_phone.calls.push_back(line);
    }

    FakePhone& m_phone;
};

struct Alerts : Fake<AlertService> {
    using Fake::Fake;
    void show(const Alert& alert, std::function<void(int)> clicked) override
    {
        // The buttons become one word, such as "Yes|No".
        note("alert", alert.title, alert.message, fmt::to_string(fmt::join(alert.buttons, "|")));
        m_phone.clickAlert = clicked;
    }
};

struct Analytics : Fake<AnalyticsService> {
    using Fake::Fake;
    void start(Text key, int policy, Text channel) override { note("analytics.start", key, policy, channel); }
    void setLogEnabled(bool enabled) override { note("analytics.log", enabled); }
    void setCrashReportEnabled(bool enabled) override { note("analytics.crashReport", enabled); }
    // The line starts with the kind itself, without a prefix: kind "buy" with a price of 2.5 gives
    // "buy {price=2.5}".
    void record(Text kind, const PropertyDictionary& fields) override { note(kind, describe(fields)); }
};

struct Channel : Fake<ChannelService> {
    using Fake::Fake;
    // Questions like this one are not noted. The field is read at the time of the call, so a test
    // can change the answer midway.
    std::string channelId() const override { return m_phone.channelId; }
    void applicationDidEnterBackground() override { note("channel.background"); }
    void applicationWillEnterForeground() override { note("channel.foreground"); }
    void handleOpenedUrl(const OpenedUrl& opened) override
    {
        note("channel.url", opened.url, opened.sourceApplication);
    }
    void passUrlToChannelKit(Text url) override { note("channel.kit", url); }
};

struct Pictures : Fake<PictureService> {
    using Fake::Fake;
    // The album is there even without a camera.
    bool isAvailable(Source source) const override { return source == Source::Album || m_phone.hasCamera; }
    bool hasFrontCamera() const override { return m_phone.hasCamera; }
    // Leaves no line in `calls`; a test sees the request by `chooseSource` being set.
    void askForSource(const SourceSheet&, std::function<void(Source)> chosen) override
    {
        m_phone.chooseSource = chosen;
    }
    void showPostScreen(std::function<void()> addPictures) override { m_phone.addPictures = addPictures; }

    void pick(Source source, bool useFrontCamera, Picked picked) override
    {
        note("pictures.pick", source == Source::Album ? "album" : "camera", useFrontCamera);
        m_phone.pickPicture = picked;
    }

    void crop(Bitmap, const CCRect& frame, float limit, Picked cropped) override
    {
        // The frame is written as x, y, width and height, followed by the limit. The bitmap is not
        // noted.
        note("pictures.crop", frame.origin.x, frame.origin.y, frame.size.width, frame.size.height, limit);
        m_phone.cropPicture = cropped;
    }

    void pickSeveral(int limit, std::function<void(int, bool)> picked) override
    {
        note("pictures.pickSeveral", limit);
        m_phone.pickPictures = picked;
    }
};

struct Push : Fake<PushService> {
    using Fake::Fake;
    using Payload = const PropertyDictionary&;

    void start(std::uint32_t id, Text key, PushListener& listener) override
    {
        note("push.start", id, key);
        // A plain pointer, which does not keep the listener alive. The test may use it only while
        // the listener exists.
        m_phone.pushListener = &listener;
    }

    void registerForRemoteNotifications(int types, const std::vector<NotificationCategory>& categories) override
    {
        // Of the categories, the first one's identifier stands for them all, and "plain" means
        // there were none.
        note("push.register", types, categories.empty() ? "plain" : categories[0].identifier);
    }

    void setDebugEnabled(bool enabled) override { note("push.debug", enabled); }
    // The payload and the `Outcome` go unused, so the line shows only that the call was made.
    void handleLaunching(Payload, Outcome) override { note("push.launching"); }
    void setAccount(Text account) override { note("push.account", account); }
    void setChannel(Text channel) override { note("push.channel", channel); }
    void setGameServer(Text server) override { note("push.server", server); }
    void addTag(Text tag) override { note("push.addTag", tag); }
    void removeTag(Text tag) override { note("push.removeTag", tag); }
    // Nothing goes on until the test calls `readyToRegister`.
    void prepareToRegisterAgain(std::function<void()> ready) override { m_phone.readyToRegister = ready; }
    bool isUnregistered() const override { return m_phone.isUnregistered; }
    void registerDevice(const Bytes& token, Outcome) override { note("push.device", asText(token)); }
    void handleRemoteNotification(Payload) override { note("push.received"); }
    void showLocalNotification(Payload, Text key, Text value) override { note("push.showLocal", key, value); }
    void deleteLocalNotification(Payload) override { note("push.deleteLocal"); }
};

struct Social : Fake<SocialService> {
    using Fake::Fake;

    void start(Text, const std::vector<Account>& accounts) override
    {
        // Needs at least three accounts, since at() throws for a missing one. Their order shows in
        // the line, and further accounts do not.
        note("social.start", accounts.at(0).platform, accounts.at(1).platform, accounts.at(2).platform);
    }

    void share(int platform, const Message& message, Answered answered) override
    {
        note("social.share", platform, message.title, message.text, message.imageUrl, message.url);
        // Sharing and authorizing use the same field, so the later request replaces the callback
        // of the earlier one.
        m_phone.answerSocial = answered;
    }

    void authorize(int platform, const std::vector<std::string>& scopes, Answered answered) override
    {
        note("social.authorize", platform, fmt::to_string(fmt::join(scopes, "|")));
        m_phone.answerSocial = answered;
    }

    // `answerSocial` is left as it was, so a test can still deliver an answer after the
    // cancellation.
    void cancelAuthorization(int platform) override { note("social.cancel", platform); }
};

struct System : Fake<SystemService> {
    using Fake::Fake;
    // The test decides by the address it uses: "installed:game" can be opened, "other:game"
    // cannot.
    bool canOpenUrl(Text url) const override { return url.starts_with("installed:"); }
    std::string inputMode() const override { return m_phone.inputMode; }
    void disableIdleTimer() override { note("system.noIdleTimer"); }
    void setBadgeNumber(int number) override { note("system.badge", number); }
};

struct WebPages : Fake<WebPageService> {
    using Fake::Fake;
    // Returns the key of the new entry. The count starts at 1 and only rises, so a closed page's
    // number is not used again.
    int show(WebPage page) override { return m_phone.pages.emplace(++lastPage, std::move(page)).first->first; }
    // Closing a page that is not open changes nothing.
    void close(int page) override { m_phone.pages.erase(page); }

    int lastPage = 0;
};

} // namespace

FakePhone::FakePhone()
    : m_before(phoneServices())
{
    // `m_before` already holds a copy of the old set, taken in the initializer list. The fakes are
    // matched to the set's members by position.
    phoneServices() = {
        std::make_shared<Alerts>(*this),   std::make_shared<Analytics>(*this), std::make_shared<Channel>(*this),
        std::make_shared<Pictures>(*this), std::make_shared<Push>(*this),      std::make_shared<Social>(*this),
        std::make_shared<System>(*this),   std::make_shared<WebPages>(*this),
    };
}

FakePhone::~FakePhone()
{
    // Phones that overlap must go in the reverse order of their making, or the set would end up
    // with the fakes of one that is gone.
    phoneServices() = m_before;
}

} // namespace curtain::test
