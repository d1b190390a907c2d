#pragma once

namespace KEL {

// The game's listener for provider events; every hook does nothing by default.
class KIAdDelegate {
public:
    virtual ~KIAdDelegate() = default;
    virtual void on_ad_reward(int /*value*/, int /*provider*/) {}
    virtual void on_ad_failed(int /*provider*/) {}
    virtual void on_ad_ready(int /*provider*/, int /*a*/, int /*b*/) {}
    virtual void on_ad_show_failed(int /*provider*/, int /*a*/, int /*b*/) {}
};

} // namespace KEL
