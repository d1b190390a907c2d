#pragma once
#include "engine/services/ad_wrapper.h"

namespace KEL {

class KCAdRegistry;

// The only ad provider of this system: it never starts, so none is registered.
class KCAdWrapperTest : public KIAdWrapper {
public:
    explicit KCAdWrapperTest(KCAdRegistry* registry) : m_registry(registry) {}

    bool init(const KCPropertyMap& properties) override;
    void request_ad(int kind, const std::string& placement) override;
    void present_ad(int a, int b) override;

    KCAdRegistry* m_registry;
};

} // namespace KEL
