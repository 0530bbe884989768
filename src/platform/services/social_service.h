#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace curtain::platform {

/// Sharing and signing in through social platforms, which go by the service's numbers.
class SocialService {
public:
    enum Platform { kSinaWeibo = 1, kWeChat = 997, kQQ = 998 };
    enum class State { Other, Success, Failure, Cancelled };

    /// The game's registration with one platform.
    struct Account {
        int platform = 0;
        std::string id;
        std::string secret;
        std::string redirectUrl;
        /// As well as single sign-on through the platform's app.
        bool allowsWebLogin = false;
    };

    struct Message {
        std::string title;
        std::string text;
        std::string imageUrl;
        std::string url;
    };

    struct Answer {
        State state = State::Other;
        std::optional<std::string> error;
        // Of a successful login.
        std::optional<std::string> uid;
        std::optional<std::string> token;
        std::optional<std::string> unionId;
    };
    using Answered = std::function<void(const Answer&)>;

    virtual ~SocialService() = default;

    virtual void start(const std::string& /*appKey*/, const std::vector<Account>&) {}
    virtual void share(int platform, const Message& message, Answered answered) = 0;
    virtual void authorize(int platform, const std::vector<std::string>& scopes, Answered answered) = 0;
    virtual void cancelAuthorization(int /*platform*/) {}
};

} // namespace curtain::platform
