/*
 * Picks an analytics provider id from the configured name and passes events on to provider 0. Its
 * wrapper refuses to start, so adopt deletes it and create_wrapper returns false.
 */
#include "engine/services/analytics_registry.h"

#include "engine/services/analytics_wrapper_stub.h"

#include <utility>

namespace KEL {

KCAnalyticsRegistry* KCAnalyticsRegistry::instance()
{
    static KCAnalyticsRegistry registry;
    return &registry;
}

bool KCAnalyticsRegistry::create_wrapper_by_name(const KCPropertyMap& properties)
{
    auto name = properties.m_entries.find("name");
    const bool flurry = name != properties.m_entries.end() && name->second.m_text == "flurry";
    return create_wrapper(flurry ? ANALYTICS_PROVIDER_FLURRY : ANALYTICS_PROVIDER_OTHER, properties);
}

bool KCAnalyticsRegistry::create_wrapper(int id, const KCPropertyMap& properties)
{
    // ANALYTICS_PROVIDER_OTHER stops here, so a missing or different name creates nothing.
    if (m_wrappers.count(id) || id != ANALYTICS_PROVIDER_FLURRY)
        return false;
    return adopt(id, new KCAnalyticsWrapperTest(this), properties);
}

bool KCAnalyticsRegistry::log_event(std::string name, std::map<std::string, std::string> parameters)
{
    KIAnalyticsWrapper* wrapper = find(ANALYTICS_PROVIDER_FLURRY);
    if (!wrapper)
        return false;
    // The wrapper's own answer is dropped: true means only that provider 0 was there.
    wrapper->log_event(std::move(name), std::move(parameters));
    return true;
}

} // namespace KEL
