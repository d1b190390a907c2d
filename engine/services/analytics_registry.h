#pragma once
#include <map>
#include <string>

namespace pugi {
class xml_node;
}

namespace KEL {

class KCPropertyMap;
class KIAnalyticsWrapper;

enum KC_ANALYTICS_PROVIDER {
    ANALYTICS_PROVIDER_FLURRY = 0,
    ANALYTICS_PROVIDER_OTHER = 1,
};

// The process-wide registry of analytics providers, made from XML configuration.
class KCAnalyticsRegistry {
public:
    // Made empty on first use; destroyed at program exit with every wrapper.
    static KCAnalyticsRegistry* instance();

    KCAnalyticsRegistry() = default;
    ~KCAnalyticsRegistry();
    KCAnalyticsRegistry(const KCAnalyticsRegistry&) = delete;
    KCAnalyticsRegistry& operator=(const KCAnalyticsRegistry&) = delete;

    KIAnalyticsWrapper* find(int id) const;
    // One provider per child element, each read from its "key"/"value" children. Always true.
    bool create_wrappers(const pugi::xml_node& element);
    // "flurry" asks for id 0, any other name (or none) for id 1.
    bool create_wrapper_by_name(const KCPropertyMap& properties);
    bool create_wrapper(int id, const KCPropertyMap& properties);
    // Hands the event to provider 0; false when it is not registered.
    bool log_event(std::string name, std::map<std::string, std::string> parameters);
    void destroy_all();

    std::map<int, KIAnalyticsWrapper*> m_wrappers; // owned
};

} // namespace KEL
