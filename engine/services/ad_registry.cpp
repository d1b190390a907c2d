/*
 * Turns one provider's configuration into an ad wrapper: the "name" text gives an id, the id a new
 * wrapper, and the inherited adopt starts it and keeps or deletes it. The wrapper made here
 * refuses to start, so create_wrapper returns false.
 */
#include "engine/services/ad_registry.h"

#include "engine/services/ad_wrapper_stub.h"

namespace KEL {

namespace {

struct PROVIDER_NAME {
    const char* m_name;
    int m_id;
};

// Matched in this order.
const PROVIDER_NAME g_provider_names[] = {
    {"iad", AD_PROVIDER_IAD},
    {"iad_fs", AD_PROVIDER_IAD_FS},
    {"chartboost", AD_PROVIDER_CHARTBOOST},
    {"adbuddiz", AD_PROVIDER_ADBUDDIZ},
    {"adcolony", AD_PROVIDER_ADCOLONY},
    {"peltocade", AD_PROVIDER_PELTOCADE},
    {"flurry", AD_PROVIDER_FLURRY},
    {"millennialmedia", AD_PROVIDER_MILLENNIALMEDIA},
    {"sponsorpay", AD_PROVIDER_SPONSORPAY},
    {"tapjoy", AD_PROVIDER_TAPJOY},
    {"admob", AD_PROVIDER_ADMOB},
    {"unityads", AD_PROVIDER_UNITYADS},
};

} // namespace

KCAdRegistry* KCAdRegistry::instance()
{
    static KCAdRegistry registry;
    return &registry;
}

int KCAdRegistry::provider_id_from_name(const std::string& name)
{
    // The match is exact, so "AdMob" is not "admob" and gives AD_PROVIDER_UNKNOWN.
    for (const PROVIDER_NAME& provider : g_provider_names) {
        if (name == provider.m_name)
            return provider.m_id;
    }
    return AD_PROVIDER_UNKNOWN;
}

bool KCAdRegistry::create_wrapper(const KCPropertyMap& properties)
{
    auto name = properties.m_entries.find("name");
    if (name == properties.m_entries.end())
        return false;
    const int id = provider_id_from_name(name->second.m_text);
    // Refused before a wrapper is made: adopt would overwrite the registered pointer without
    // deleting it.
    if (m_wrappers.count(id))
        return false;
    KIAdWrapper* wrapper = new_wrapper(id);
    return wrapper && adopt(id, wrapper, properties);
}

KIAdWrapper* KCAdRegistry::new_wrapper(int id)
{
    // AD_PROVIDER_UNKNOWN is 13 and so ends here as null.
    if (id < AD_PROVIDER_IAD || id > AD_PROVIDER_UNITYADS)
        return nullptr;
    return new KCAdWrapperTest(this);
}

} // namespace KEL
