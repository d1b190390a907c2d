#pragma once
#include <string>

namespace KEL {

class KCPropertyMap;

// An advertisement provider.
class KIAdWrapper {
public:
    virtual ~KIAdWrapper() = default;
    // Reads the provider's configuration; false when the provider cannot work.
    virtual bool init(const KCPropertyMap& properties) = 0;
    virtual void request_ad(int kind, const std::string& placement) = 0;
    virtual void present_ad(int a, int b) = 0;
};

} // namespace KEL
