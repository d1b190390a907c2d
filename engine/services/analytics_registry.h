#pragma once
#include "engine/services/analytics_wrapper.h"
#include "engine/services/registry.h"

#include <map>
#include <string>

namespace KEL {

enum KC_ANALYTICS_PROVIDER {
    ANALYTICS_PROVIDER_FLURRY = 0,
    ANALYTICS_PROVIDER_OTHER = 1,
};

// The process-wide registry of analytics providers, made from XML configuration.
class KCAnalyticsRegistry : public KC_REGISTRY<KIAnalyticsWrapper> {
public:
    // Made empty on first use; destroyed at program exit with every wrapper.
    static KCAnalyticsRegistry* instance();

    // "flurry" asks for id 0, any other name (or none) for id 1.
    bool create_wrapper_by_name(const KCPropertyMap& properties);
    bool create_wrapper(int id, const KCPropertyMap& properties);
    // Hands the event to provider 0; false when it is not registered.
    bool log_event(std::string name, std::map<std::string, std::string> parameters);

protected:
    bool create_from(const KCPropertyMap& properties) override { return create_wrapper_by_name(properties); }
};

} // namespace KEL
