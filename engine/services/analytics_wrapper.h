/*
 * The interface through which the analytics registry starts a provider and hands it events; init's
 * result decides whether it is kept.
 */
#pragma once
#include <map>
#include <string>

namespace KEL {

class KCPropertyMap;

// An analytics provider.
class KIAnalyticsWrapper {
public:
    virtual ~KIAnalyticsWrapper() = default;
    virtual bool init(const KCPropertyMap& properties) = 0;
    virtual bool log_event(std::string name, std::map<std::string, std::string> parameters) = 0;
    virtual bool log_plain_event(std::string name) = 0;
};

} // namespace KEL
