/*
 * Fills property maps from XML or through setters and checks the stored values and change calls.
 * One text is kept as integer, unsigned, float, string and point at once, so the first test
 * compares all of these for each key. The last test installs a callback that notes its calls in
 * two globals, from which the test reads which changes were reported.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "engine/resources/property_map.h"

using namespace KEL;

namespace {

KCPropertyMap* g_seen_map = nullptr;
std::vector<std::string> g_changed_keys;

// The map's address travels through the integer user data and is cast back here, which lets the
// test confirm which map made the call.
void record_change(intptr_t user_data, const std::string* key, KC_PROPERTY*)
{
    g_seen_map = reinterpret_cast<KCPropertyMap*>(user_data);
    g_changed_keys.push_back(*key);
}

void fill(KCPropertyMap& map, const char* xml)
{
    // The document ends with this function, while the tests read the map afterwards, so the map's
    // values can't depend on it.
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(xml));
    map.fill_from_xml(document.document_element());
}

TEST(PROPERTY_MAP, ValuesAreHeldInEveryRepresentation)
{
    KCPropertyMap map;
    fill(map, R"(<provider>
        <p key="off" value="false"/><p key="on" value="true"/><p key="point" value="12 34"/>
        <p key="capital" value="True"/><p key="fraction" value="2.5"/><p key="word" value="abc"/>
    </provider>)");
    // Only the lower-case words "true" and "false" become 1 and 0, and their text changes too;
    // "True" stays a plain word with zero numbers. "12 34" gives 12 as a number and (12, 34) as a
    // point, while the single number 2.5 is cut to 2 for the integers and leaves the point at
    // zero.
    struct CASE {
        const char* key;
        int int_value;
        uint32_t uint_value;
        float float_value;
        const char* text;
        float x, y;
    } cases[] = {
        {"off", 0, 0, 0.0f, "0", 0, 0},
        {"on", 1, 1, 1.0f, "1", 0, 0},
        {"point", 12, 12, 12.0f, "12 34", 12, 34},
        {"capital", 0, 0, 0.0f, "True", 0, 0},
        {"fraction", 2, 2, 2.5f, "2.5", 0, 0},
        {"word", 0, 0, 0.0f, "abc", 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.key);
        const auto it = map.m_entries.find(c.key);
        ASSERT_NE(it, map.m_entries.end());
        const KC_PROPERTY& value = it->second;
        EXPECT_EQ(value.m_int_value, c.int_value);
        EXPECT_EQ(value.m_uint_value, c.uint_value);
        EXPECT_EQ(value.m_float_value, c.float_value);
        EXPECT_EQ(value.m_text, c.text);
        EXPECT_EQ(value.m_x, c.x);
        EXPECT_EQ(value.m_y, c.y);
        EXPECT_EQ(value.m_owner, reinterpret_cast<intptr_t>(&map));
    }
}

TEST(PROPERTY_MAP, MissingKeysAndLaterDuplicates)
{
    KCPropertyMap map;
    fill(map, R"(<provider><p value="nameless"/><p key="name" value="first"/><p key="name" value="second"/></provider>)");
    // Three elements give two entries: the one without a key is stored under the empty string, and
    // the second "name" replaces the first.
    ASSERT_EQ(map.m_entries.size(), 2u);
    EXPECT_EQ(map.m_entries.at("").m_text, "nameless");
    EXPECT_EQ(map.m_entries.at("name").m_text, "second");
    map.clear();
    EXPECT_TRUE(map.m_entries.empty());
}

TEST(PROPERTY_MAP, OnlyTextChangesOfExistingEntriesNotify)
{
    KCPropertyMap map;
    map.m_user_data = reinterpret_cast<intptr_t>(&map);
    map.m_on_change = record_change;
    // The list is global, so calls recorded earlier would otherwise be counted here.
    g_changed_keys.clear();

    map.set_text("volume", "5");     // new: no call
    map.set_bool("mute", true);      // new: no call
    map.set_text("volume", "7");     // changed text: call
    map.set_bool("mute", false);     // bools never call
    EXPECT_EQ(g_changed_keys, std::vector<std::string>{"volume"});
    EXPECT_EQ(g_seen_map, &map);
    EXPECT_EQ(map.m_entries.at("volume").m_int_value, 7);
    EXPECT_EQ(map.m_entries.at("mute").m_text, "0");
}

} // namespace
