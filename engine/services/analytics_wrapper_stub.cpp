/*
 * An analytics provider that refuses to start and answers false to every event, with or without
 * parameters.
 */
#include "engine/services/analytics_wrapper_stub.h"

namespace KEL {

bool KCAnalyticsWrapperTest::init(const KCPropertyMap&)
{
    return false;
}

bool KCAnalyticsWrapperTest::log_event(std::string, std::map<std::string, std::string>)
{
    return false;
}

bool KCAnalyticsWrapperTest::log_plain_event(std::string)
{
    return false;
}

} // namespace KEL
