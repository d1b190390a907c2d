#include "engine/services/analytics_registry.h"

#include <pugixml.hpp>
#include <utility>

#include "engine/resources/property_map.h"
#include "engine/services/analytics_wrapper_stub.h"

namespace KEL {

KCAnalyticsRegistry* KCAnalyticsRegistry::instance()
{
    static KCAnalyticsRegistry registry;
    return &registry;
}

KCAnalyticsRegistry::~KCAnalyticsRegistry()
{
    destroy_all();
}

KIAnalyticsWrapper* KCAnalyticsRegistry::find(int id) const
{
    auto it = m_wrappers.find(id);
    return it == m_wrappers.end() ? nullptr : it->second;
}

bool KCAnalyticsRegistry::create_wrappers(const pugi::xml_node& element)
{
    KCPropertyMap properties;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        properties.fill_from_xml(child);
        create_wrapper_by_name(properties);
        properties.clear();
    }
    return true;
}

bool KCAnalyticsRegistry::create_wrapper_by_name(const KCPropertyMap& properties)
{
    auto name = properties.m_entries.find("name");
    const bool flurry = name != properties.m_entries.end() && name->second.m_text == "flurry";
    return create_wrapper(flurry ? ANALYTICS_PROVIDER_FLURRY : ANALYTICS_PROVIDER_OTHER, properties);
}

bool KCAnalyticsRegistry::create_wrapper(int id, const KCPropertyMap& properties)
{
    if (m_wrappers.count(id) || id != ANALYTICS_PROVIDER_FLURRY)
        return false;
    KIAnalyticsWrapper* wrapper = new KCAnalyticsWrapperTest(this);
    if (!wrapper->init(properties)) {
        delete wrapper;
        return false;
    }
    m_wrappers[id] = wrapper;
    return true;
}

bool KCAnalyticsRegistry::log_event(std::string name, std::map<std::string, std::string> parameters)
{
    KIAnalyticsWrapper* wrapper = find(ANALYTICS_PROVIDER_FLURRY);
    if (!wrapper)
        return false;
    wrapper->log_event(std::move(name), std::move(parameters));
    return true;
}

void KCAnalyticsRegistry::destroy_all()
{
    for (auto& entry : m_wrappers)
        delete entry.second;
    m_wrappers.clear();
}

} // namespace KEL
