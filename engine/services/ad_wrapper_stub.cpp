/*
 * An ad provider whose init refuses every configuration and whose other calls do nothing.
 */
#include "engine/services/ad_wrapper_stub.h"

namespace KEL {

bool KCAdWrapperTest::init(const KCPropertyMap&)
{
    return false;
}

void KCAdWrapperTest::request_ad(int, const std::string&) {}

void KCAdWrapperTest::present_ad(int, int) {}

} // namespace KEL
