/*
 * Checks how the ad registry maps provider names to ids, ids to wrappers, and configuration
 * entries to registered wrappers. The wrappers it makes itself refuse to start, so reading a
 * configuration succeeds and still leaves the registry empty. A test that needs a registered
 * provider therefore puts its own wrapper straight into the map.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/resources/property_map.h"
#include "engine/services/ad_delegate.h"
#include "engine/services/ad_registry.h"
#include "engine/services/ad_wrapper.h"

using namespace KEL;

TEST(AdRegistry, ProviderTable)
{
    // Names must match exactly: a capital letter or a trailing space already makes a name unknown.
    const struct {
        const char* name;
        int id;
    } cases[] = {
        {"iad", AD_PROVIDER_IAD}, {"iad_fs", AD_PROVIDER_IAD_FS}, {"chartboost", 3}, {"adbuddiz", 4},
        {"adcolony", 5}, {"peltocade", 6}, {"flurry", 7}, {"millennialmedia", 8}, {"sponsorpay", 9},
        {"tapjoy", 10}, {"admob", AD_PROVIDER_ADMOB}, {"unityads", AD_PROVIDER_UNITYADS},
        {"Admob", AD_PROVIDER_UNKNOWN}, {"", 13}, {"iad ", 13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KCAdRegistry::provider_id_from_name(c.name), c.id) << c.name;
}

TEST(AdRegistry, WrappersExistOnlyForKnownIds)
{
    KCAdRegistry registry;
    for (int id = 0; id <= 11; ++id) {
        // The wrapper is not entered in the registry, so the caller has to delete it.
        KIAdWrapper* wrapper = registry.new_wrapper(id);
        ASSERT_NE(wrapper, nullptr) << id;
        KCPropertyMap properties;
        EXPECT_FALSE(wrapper->init(properties));
        delete wrapper;
    }
    for (int id : {-1, 12, 13})
        EXPECT_EQ(registry.new_wrapper(id), nullptr) << id;
}

TEST(AdRegistry, ConfigurationRegistersNothing)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<ads>"
                                     "<provider><p key='name' value='unityads'/><p key='id' value='42'/></provider>"
                                     "<!-- comment -->"
                                     "<provider><p key='name' value='unityads'/></provider>"
                                     "<provider><p key='other' value='x'/></provider>"
                                     "</ads>"));
    KCAdRegistry registry;
    // True means the node was gone through, not that a provider started; even a null node gives
    // true.
    EXPECT_TRUE(registry.create_wrappers(document.child("ads")));
    EXPECT_TRUE(registry.create_wrappers(pugi::xml_node()));
    EXPECT_TRUE(registry.m_wrappers.empty());
    EXPECT_EQ(registry.find(AD_PROVIDER_UNITYADS), nullptr);

    KCPropertyMap nameless;
    EXPECT_FALSE(registry.create_wrapper(nameless));
}

namespace {

// A provider that starts, to show a second entry of the same name is refused.
class STARTING_WRAPPER : public KIAdWrapper {
public:
    // Unlike the wrappers made by new_wrapper, this one reports a successful start.
    bool init(const KCPropertyMap&) override { return true; }
    void request_ad(int, const std::string&) override {}
    void present_ad(int, int) override {}
};

} // namespace

TEST(AdRegistry, RegisteredIdIsNotCreatedTwice)
{
    KCAdRegistry registry;
    registry.m_wrappers[AD_PROVIDER_ADMOB] = new STARTING_WRAPPER();
    KCPropertyMap properties;
    properties.set_text("name", "admob");
    EXPECT_FALSE(registry.create_wrapper(properties));
    // The refused entry must leave the registered wrapper in place.
    EXPECT_NE(registry.find(AD_PROVIDER_ADMOB), nullptr);
    registry.destroy_all();
    EXPECT_EQ(registry.find(AD_PROVIDER_ADMOB), nullptr);
}

TEST(AdRegistry, InstanceIsOneRegistryWithADelegateSlot)
{
    KCAdRegistry* registry = KCAdRegistry::instance();
    EXPECT_EQ(registry, KCAdRegistry::instance());
    KIAdDelegate delegate;
    registry->set_delegate(&delegate);
    EXPECT_EQ(registry->m_delegate, &delegate);
    delegate.on_ad_ready(AD_PROVIDER_CHARTBOOST, 1, 2); // default hooks do nothing
    // The registry outlives this test while the delegate is a local, so the slot must be cleared
    // before the delegate goes away.
    registry->set_delegate(nullptr);
}
