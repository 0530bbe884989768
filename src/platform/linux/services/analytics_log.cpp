/*
 * Formats an analytics record as JSON and appends it to a log file. The file is opened and closed
 * again for each record, so no state is kept between calls, and a failed write is reported to the
 * system log only.
 */
#include "base/system_log.h"
#include "platform/folders.h"
#include "platform/linux/services/linux_services.h"
#include "platform/output_file.h"
#include "platform/services/analytics_service.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace curtain::platform {

namespace {

std::string jsonLine(const std::string& kind, const PropertyDictionary& fields)
{
    rapidjson::StringBuffer line;
    rapidjson::Writer writer(line);
    writer.StartObject();
    writer.Key("kind");
    writer.String(kind.data(), kind.size());
    for (const auto& [name, value] : fields) {
        writer.Key(name.c_str());
        const std::string text = textOf(value);
        // Strings are quoted and escaped; numbers go in as they are, and a flag appears as 1 or 0.
        if (std::holds_alternative<std::string>(value))
            writer.String(text.data(), text.size());
        else
            writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    }
    writer.EndObject();
    // The writer escapes line breaks within strings, so this is the record's only one.
    return std::string(line.GetString()) + '\n';
}

class AnalyticsLog : public AnalyticsService {
    void record(const std::string& kind, const PropertyDictionary& fields) override
    {
        const std::string path = folders().caches + "analytics.log";
        // The temporary closes the file at the end of the condition; appending needs no commit(),
        // as there is no draft to rename.
        if (!OutputFile(path, OutputFile::Mode::Append).write(asBytes(jsonLine(kind, fields))))
            systemLog("cannot write " + path);
    }
};

} // namespace

std::shared_ptr<AnalyticsService> makeAnalyticsLog()
{
    return std::make_shared<AnalyticsLog>();
}

} // namespace curtain::platform
