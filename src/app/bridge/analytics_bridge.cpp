// Game statistics. Each call picks its fields out of the script's table, and checks nothing.

#include "platform/services/analytics_service.h"
#include "platform/services/phone_services.h"
#include "script/host/bridge.h"

namespace curtain {

namespace {

using Given = const BridgeDictionary&;

struct Field {
    /// An amount is a real number to the service, though scripts can only give whole ones.
    enum Kind { Text, Integer, Amount };

    const char* key;
    Kind kind;
    /// Otherwise a missing field is empty or 0.
    bool isOptional = false;
};

using Fields = std::vector<Field>;
using enum Field::Kind;

constexpr bool kOptional = true;

platform::AnalyticsService& service()
{
    return *platform::phoneServices().analytics;
}

platform::Property read(Given given, const Field& field)
{
    if (field.kind == Text)
        return given.text(field.key);
    const std::int64_t number = given.integer(field.key);
    return field.kind == Integer ? platform::Property(number) : platform::Property(static_cast<double>(number));
}

void record(const std::string& kind, const Fields& fields, Given given)
{
    platform::PropertyDictionary values;
    for (const Field& field : fields) {
        if (!field.isOptional || given.has(field.key))
            values.emplace_back(field.key, read(given, field));
    }
    service().record(kind, values);
}

/// The method of that name, which makes a record of the same.
BridgeMethod recorder(const std::string& name, const Fields& fields)
{
    return {name + ':', [=](Given given) { record(name, fields, given); }};
}

void bonus(Given given)
{
    if (given.has("coin"))
        record("bonus", {{"coin", Amount}, {"source", Integer}}, given);
    else if (given.has("item"))
        record("bonus", {{"item", Text}, {"amount", Integer}, {"price", Amount}, {"source", Integer}}, given);
}

} // namespace

void registerAnalyticsBridges()
{
    const Fields item{{"item", Text}, {"amount", Integer}, {"price", Amount}};
    CCLuaObjcBridge::registerClass(
        "UMengStat",
        {
            recorder("profileSignInWithPUID", {{"puid", Text}, {"provider", Text, kOptional}}),
            {"profileSignOff", [] { service().record("profileSignOff", {}); }},
            recorder("pay", {{"cash", Amount}, {"source", Integer}, {"coin", Amount}}),
            recorder("buy", item),
            recorder("use", item),
            {"bonus:", &bonus},
            recorder("setUserLevelId", {{"level", Integer}}),
            recorder("event", {{"eventId", Text}, {"label", Text, kOptional}, {"millisecond", Integer, kOptional}}),
            recorder("beginLogPageView", {{"pageName", Text}}),
            recorder("endLogPageView", {{"pageName", Text}}),
            {"setCrashReportEnabled:",
             [](Given given) { service().setCrashReportEnabled(given.integer("enable") != 0); }},
        });

    // No service stands behind these, but scripts still call them.
    for (const char* selector : {"onRegister:", "onLogin:", "onCreateRole:", "onPay:"})
        CCLuaObjcBridge::registerClass("TalkingDataUtils", {{selector, [](Given) {}}});
    for (const char* selector : {"onCustEvent1", "onCustEvent2", "onCustEvent3", "onCustEvent4", "onCustEvent5"})
        CCLuaObjcBridge::registerClass("TalkingDataUtils", {{selector, [] {}}});
}

} // namespace curtain
