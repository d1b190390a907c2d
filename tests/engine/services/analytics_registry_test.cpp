/*
 * Checks which analytics providers can be registered and that a logged event reaches the
 * registered one with its name and parameters intact. Configuration alone registers nothing, so
 * the delivery test places a recording wrapper in the map under the provider's id and reads back
 * what it received.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/resources/property_map.h"
#include "engine/services/analytics_registry.h"
#include "engine/services/analytics_wrapper.h"

using namespace KEL;

namespace {

// A provider that starts and remembers what it was given.
class RECORDING_WRAPPER : public KIAnalyticsWrapper {
public:
    bool init(const KCPropertyMap&) override { return true; }
    bool log_event(std::string name, std::map<std::string, std::string> parameters) override
    {
        m_name = name;
        m_parameters = parameters;
        // Answers false on purpose of the check below: the registry still reports true, so its
        // result does not repeat the provider's answer.
        return false;
    }
    bool log_plain_event(std::string) override { return false; }
    std::string m_name;
    std::map<std::string, std::string> m_parameters;
};

} // namespace

TEST(AnalyticsRegistry, ConfigurationRegistersNothing)
{
    pugi::xml_document document;
    // Three ways to end without a wrapper: a provider that does not start, one that has no
    // wrapper, and an entry without a name.
    ASSERT_TRUE(document.load_string("<analytics>"
                                     "<provider><p key='name' value='flurry'/></provider>"
                                     "<provider><p key='name' value='other'/></provider>"
                                     "<provider/>"
                                     "</analytics>"));
    KCAnalyticsRegistry registry;
    EXPECT_TRUE(registry.create_wrappers(document.child("analytics")));
    EXPECT_TRUE(registry.m_wrappers.empty());
    // With no provider registered the event goes nowhere, and the result says so.
    EXPECT_FALSE(registry.log_event("CHANGE_TITLE", {{"current_title", "1"}, {"number", "2"}}));
}

TEST(AnalyticsRegistry, OnlyIdZeroHasAWrapper)
{
    KCAnalyticsRegistry registry;
    KCPropertyMap properties;
    properties.set_text("name", "flurry");
    EXPECT_FALSE(registry.create_wrapper_by_name(properties)); // the wrapper does not start
    EXPECT_FALSE(registry.create_wrapper(ANALYTICS_PROVIDER_OTHER, properties));
    EXPECT_FALSE(registry.create_wrapper(7, properties));
    EXPECT_EQ(registry.find(ANALYTICS_PROVIDER_FLURRY), nullptr);
}

TEST(AnalyticsRegistry, LogEventReachesProviderZero)
{
    KCAnalyticsRegistry registry;
    auto* wrapper = new RECORDING_WRAPPER();
    registry.m_wrappers[ANALYTICS_PROVIDER_FLURRY] = wrapper;
    EXPECT_TRUE(registry.log_event("NUMBER_OF_LEVELS", {{"number_of_levels", "12"}}));
    EXPECT_EQ(wrapper->m_name, "NUMBER_OF_LEVELS");
    EXPECT_EQ(wrapper->m_parameters.at("number_of_levels"), "12");

    KCPropertyMap properties;
    properties.set_text("name", "flurry");
    EXPECT_FALSE(registry.create_wrapper_by_name(properties)); // already registered
    // The same pointer shows that the refused second entry did not replace the first wrapper.
    EXPECT_EQ(registry.find(ANALYTICS_PROVIDER_FLURRY), wrapper);
}

TEST(AnalyticsRegistry, InstanceIsOneRegistry)
{
    EXPECT_EQ(KCAnalyticsRegistry::instance(), KCAnalyticsRegistry::instance());
    // Wrappers that other tests put into their local registries do not show up in the shared one.
    EXPECT_TRUE(KCAnalyticsRegistry::instance()->m_wrappers.empty());
}
