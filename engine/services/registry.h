#pragma once
#include "engine/resources/property_map.h"

#include <pugixml.hpp>

#include <map>

namespace KEL {

// What the ad and the analytics registries share: provider wrappers by id,
// owned, made one per child element of an XML configuration.
template <class WRAPPER>
class KC_REGISTRY {
public:
    KC_REGISTRY() = default;
    virtual ~KC_REGISTRY() { destroy_all(); }
    KC_REGISTRY(const KC_REGISTRY&) = delete;
    KC_REGISTRY& operator=(const KC_REGISTRY&) = delete;

    // The wrapper registered under the id, or null.
    WRAPPER* find(int id) const
    {
        auto it = m_wrappers.find(id);
        return it == m_wrappers.end() ? nullptr : it->second;
    }

    // One provider per child element, each read from its "key"/"value" children. Always true.
    bool create_wrappers(const pugi::xml_node& element)
    {
        KCPropertyMap properties;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            properties.fill_from_xml(child);
            create_from(properties);
            properties.clear();
        }
        return true;
    }

    void destroy_all()
    {
        for (auto& entry : m_wrappers)
            delete entry.second;
        m_wrappers.clear();
    }

    std::map<int, WRAPPER*> m_wrappers; // owned

protected:
    // The registry's own rule for one element's provider.
    virtual bool create_from(const KCPropertyMap& properties) = 0;

    // The new wrapper's init decides: true registers it under the id, false deletes it.
    bool adopt(int id, WRAPPER* wrapper, const KCPropertyMap& properties)
    {
        if (!wrapper->init(properties)) {
            delete wrapper;
            return false;
        }
        m_wrappers[id] = wrapper;
        return true;
    }
};

} // namespace KEL
