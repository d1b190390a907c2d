// The sound slider heard on OpenAL Soft's wave-file device: the click that
// the slider plays on its release is mixed at the volume just chosen.
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/kit/progress_bar.h"
#include "engine/kit/slider.h"
#include "engine/kit/sprite.h"
#include "engine/sound/sound_manager.h"
#include "game/shell/game_manager.h"
#include "tests/engine/sound/wave_device.h"
#include "tests/game/shell_options/options_fixture.h"

using namespace KEL;

namespace {

class VOLUME_MIX : public OPTIONS_SHELL {
protected:
    void SetUp() override
    {
        m_wave_path = KEL_TEST::use_wave_device();
        OPTIONS_SHELL::SetUp();
    }

    // The streams fed by hand for a while, as the streaming thread would.
    void pump(double seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            g_sound_manager->update_streams();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // The loudest sample written since `from` (a sample index).
    static int peak(const KEL_TEST::WAVE_DATA& wave, size_t from)
    {
        int loudest = 0;
        for (size_t i = from; i < wave.m_samples.size(); ++i)
            loudest = std::max(loudest, std::abs(static_cast<int>(wave.m_samples[i])));
        return loudest;
    }

    std::string m_wave_path;
};

TEST_F(VOLUME_MIX, TheClickOnReleaseIsMixedAtTheNewVolume)
{
    m_manager->open_options();
    settle();
    const float y = 208.0f;
    const auto knob_x = [this] { return m_manager->m_options.m_sound_slider->m_knob->get_position().m_x; };
    pump(0.2);
    const size_t start = KEL_TEST::read_wave(m_wave_path).m_samples.size();
    drag(knob_x(), y, 716.0f); // 90 %
    pump(0.6);
    const KEL_TEST::WAVE_DATA loud = KEL_TEST::read_wave(m_wave_path);
    drag(knob_x(), y, 548.0f); // 20 %
    pump(0.6);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    KEL_TEST::close_current_device();
    const KEL_TEST::WAVE_DATA quiet = KEL_TEST::read_wave(m_wave_path);

    const int loud_peak = peak(loud, start);
    const int quiet_peak = peak(quiet, loud.m_samples.size());
    ASSERT_GT(loud_peak, 1000) << "the click at 90 % is heard";
    const double ratio = double(quiet_peak) / double(loud_peak);
    EXPECT_GT(ratio, 0.2 / 0.9 * 0.6);
    EXPECT_LT(ratio, 0.2 / 0.9 * 1.6);
}

} // namespace
