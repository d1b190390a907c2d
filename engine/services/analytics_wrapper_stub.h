#pragma once
#include "engine/services/analytics_wrapper.h"

namespace KEL {

class KCAnalyticsRegistry;

// The only analytics provider of this system: it never starts, so none is registered.
class KCAnalyticsWrapperTest : public KIAnalyticsWrapper {
public:
    explicit KCAnalyticsWrapperTest(KCAnalyticsRegistry* registry) : m_registry(registry) {}

    bool init(const KCPropertyMap& properties) override;
    bool log_event(std::string name, std::map<std::string, std::string> parameters) override;
    bool log_plain_event(std::string name) override;

    KCAnalyticsRegistry* m_registry;
};

} // namespace KEL
