#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace pugi {
class xml_node;
}

namespace KEL {

// One value held in every representation at once.
struct KC_PROPERTY {
    int m_int_value = 0;
    uint32_t m_uint_value = 0;
    float m_float_value = 0.0f;
    std::string m_text;
    float m_x = 0.0f;   // the text read as a point "x y"
    float m_y = 0.0f;
    intptr_t m_owner = 0;   // handed to m_on_change (the owning map)
    int (*m_on_change)(intptr_t owner, KC_PROPERTY* value) = nullptr;

    void set_bool(bool value);
    // Fills the numbers and the point from the text, then calls m_on_change.
    void set_text(const char* text);
};

// String-keyed values filled from the "key" and "value" attributes of an
// element's children.
class KCPropertyMap {
public:
    using KC_PROPERTY_NODE = std::map<std::string, KC_PROPERTY>::value_type;

    KCPropertyMap() = default;
    KCPropertyMap(const KCPropertyMap&) = delete;   // entries point back at their map
    KCPropertyMap& operator=(const KCPropertyMap&) = delete;
    virtual ~KCPropertyMap() = default;

    std::map<std::string, KC_PROPERTY> m_entries;
    intptr_t m_user_data = 0;
    void (*m_on_change)(intptr_t user_data, const std::string* key, KC_PROPERTY* value) = nullptr;

    // "true" and "false" (exactly) are stored as bools, anything else as text.
    void fill_from_xml(const pugi::xml_node& element);
    void set_bool(const std::string& key, bool value);
    void set_text(const std::string& key, const char* text);
    void clear() { m_entries.clear(); }
    // Calls m_on_change for the entry holding the value.
    void notify(KC_PROPERTY* value);

private:
    KC_PROPERTY& add_entry(const std::string& key, const KC_PROPERTY& value);
    template <class SETTER>
    void set_entry(const std::string& key, SETTER set);
};

// The change callback of every entry: notifies the owning map.
int forward_property_change(intptr_t owner, KC_PROPERTY* value);

} // namespace KEL
