#pragma once
#include "engine/services/ad_wrapper.h"
#include "engine/services/registry.h"

#include <string>

namespace KEL {

class KIAdDelegate;

enum KC_AD_PROVIDER {
    AD_PROVIDER_IAD = 0,
    AD_PROVIDER_IAD_FS = 1,
    AD_PROVIDER_ADMOB = 2,
    AD_PROVIDER_CHARTBOOST = 3,
    AD_PROVIDER_ADBUDDIZ = 4,
    AD_PROVIDER_ADCOLONY = 5,
    AD_PROVIDER_PELTOCADE = 6,
    AD_PROVIDER_FLURRY = 7,
    AD_PROVIDER_MILLENNIALMEDIA = 8,
    AD_PROVIDER_SPONSORPAY = 9,
    AD_PROVIDER_TAPJOY = 10,
    AD_PROVIDER_UNITYADS = 11,
    AD_PROVIDER_UNKNOWN = 13, // 12 is not used
};

// The process-wide registry of ad providers, made from XML configuration.
class KCAdRegistry : public KC_REGISTRY<KIAdWrapper> {
public:
    // Made empty on first use; destroyed at program exit with every wrapper.
    static KCAdRegistry* instance();
    static int provider_id_from_name(const std::string& name);

    // The provider named by the map's "name": true when it started and was registered.
    bool create_wrapper(const KCPropertyMap& properties);
    // A new wrapper for the known ids 0..11, else null.
    KIAdWrapper* new_wrapper(int id);
    void set_delegate(KIAdDelegate* delegate) { m_delegate = delegate; }

    KIAdDelegate* m_delegate = nullptr; // the game's

protected:
    bool create_from(const KCPropertyMap& properties) override { return create_wrapper(properties); }
};

} // namespace KEL
