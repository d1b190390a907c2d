/*
 * Keeps values under string keys, each as number, text and point at once, and reports text changes
 * to one callback per map. fill_from_xml passes each child to set_bool or set_text, and both use
 * set_entry to update an entry in place or add a new one. A text change in a stored entry travels
 * through forward_property_change to notify of the owning map.
 */
#include "engine/resources/property_map.h"

#include <cstring>
#include <pugixml.hpp>

#include "engine/core/text_utils.h"

namespace KEL {

// Unlike set_text, this does not call m_on_change.
void KC_PROPERTY::set_bool(bool value)
{
    m_int_value = value ? 1 : 0;
    m_uint_value = value ? 1u : 0u;
    m_float_value = value ? 1.0f : 0.0f;
    m_text = bool_to_string(value);
    m_x = 0.0f;
    m_y = 0.0f;
}

void KC_PROPERTY::set_text(const char* text)
{
    m_text = text ? text : "";
    m_x = 0.0f;
    m_y = 0.0f;
    parse_vec2(m_x, m_y, m_text.c_str());
    // A failed parse stores 0, so no number from an earlier text survives beside the new one.
    if (!parse_int(m_text, m_int_value))
        m_int_value = 0;
    if (!parse_uint(m_text, m_uint_value))
        m_uint_value = 0;
    if (!parse_float(m_text, m_float_value))
        m_float_value = 0.0f;
    // Called last, so the callback sees every representation already updated.
    if (m_on_change)
        m_on_change(m_owner, this);
}

int forward_property_change(intptr_t owner, KC_PROPERTY* value)
{
    reinterpret_cast<KCPropertyMap*>(owner)->notify(value);
    return 1;
}

KC_PROPERTY& KCPropertyMap::add_entry(const std::string& key, const KC_PROPERTY& value)
{
    // Map nodes do not move when others are added, so this reference, and the addresses notify
    // compares, hold until the entry is erased.
    KC_PROPERTY& entry = m_entries.emplace(key, value).first->second;
    entry.m_owner = reinterpret_cast<intptr_t>(this);
    entry.m_on_change = forward_property_change;
    return entry;
}

template <class SETTER>
void KCPropertyMap::set_entry(const std::string& key, SETTER set)
{
    const auto it = m_entries.find(key);
    if (it != m_entries.end()) {
        set(it->second);
        return;
    }
    // A new entry learns its owner only after its first value: no call yet.
    KC_PROPERTY fresh;
    set(fresh);
    add_entry(key, fresh);
}

void KCPropertyMap::set_bool(const std::string& key, bool value)
{
    set_entry(key, [value](KC_PROPERTY& property) { property.set_bool(value); });
}

void KCPropertyMap::set_text(const std::string& key, const char* text)
{
    set_entry(key, [text](KC_PROPERTY& property) { property.set_text(text); });
}

void KCPropertyMap::fill_from_xml(const pugi::xml_node& element)
{
    for (const pugi::xml_node child : element.children()) {
        const std::string key = child.attribute("key").value();
        const char* value = child.attribute("value").value();
        if (std::strcmp(value, "true") == 0)
            set_bool(key, true);
        else if (std::strcmp(value, "false") == 0)
            set_bool(key, false);
        else
            set_text(key, value);
    }
}

void KCPropertyMap::notify(KC_PROPERTY* value)
{
    if (!m_on_change)
        return;
    // An entry does not know its key, so the walk finds it by address. Returning right after the
    // call means the loop never steps on through a map the callback may have changed.
    for (auto& [key, entry] : m_entries) {
        if (&entry == value) {
            m_on_change(m_user_data, &key, value);
            return;
        }
    }
}

} // namespace KEL
