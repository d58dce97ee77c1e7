// The alert sound: a PCM wave file played asynchronously through ALSA.
#include "model/ui/AlsaSound.h"

#include <algorithm>
#include <cstdarg>

#include "log/ProgramLog.h"

#ifdef SKYLOOM_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace
{

// Plays a loaded wave on a thread of its own, so that the caller does not wait for the device.
// Create loads the samples, Play starts PlayFrames with shared ownership of them, and Stop raises
// a flag and joins the thread. Create, Play and the destructor all go through Stop first, so one
// object has at most one thread running. The device name, the once-only log flag and the count of
// completed sounds are shared by all objects.
std::mutex s_deviceMutex;
std::string s_deviceName = "default";
std::atomic<bool> s_noDeviceLogged{false};
std::atomic<int> s_completed{0};

std::string DeviceName()
{
    std::lock_guard<std::mutex> lock(s_deviceMutex);
    return s_deviceName;
}

// The library's own messages go to stderr; failures are reported through the log instead.
#ifdef SKYLOOM_HAVE_ALSA
void QuietAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

snd_pcm_format_t AlsaFormat(uint16_t bits)
{
    switch (bits)
    {
    case 8: return SND_PCM_FORMAT_U8;
    case 16: return SND_PCM_FORMAT_S16_LE;
    case 24: return SND_PCM_FORMAT_S24_3LE;
    default: return SND_PCM_FORMAT_S32_LE;
    }
}
#endif

void LogNoDevice(const wxString& why)
{
    // exchange sets the flag and returns its old value in one step, so when several threads fail
    // together only one of them logs.
    if (!s_noDeviceLogged.exchange(true))
        LogMessage("Sound: no audio output, alerts play silently (" + why + ")");
}

void PlayFrames(std::shared_ptr<const WavData> wav, std::shared_ptr<std::atomic<bool>> stop, std::atomic<bool>* playing,
                std::string device)
{
#ifdef SKYLOOM_HAVE_ALSA
    // The error handler belongs to the whole process, so it is set once even when several sounds
    // start together.
    static std::once_flag quiet;
    std::call_once(quiet, [] { snd_lib_error_set_handler(QuietAlsaErrors); });

    snd_pcm_t* pcm = nullptr;
    int rc = snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, 0);
    if (rc < 0)
    {
        LogNoDevice(wxString::FromUTF8(snd_strerror(rc)));
        playing->store(false);
        return;
    }
    // 200 ms of buffer: short enough that a stop is heard at once and a drain is quick.
    rc = snd_pcm_set_params(pcm, AlsaFormat(wav->m_bitsPerSample), SND_PCM_ACCESS_RW_INTERLEAVED, wav->m_channels,
                            wav->m_sampleRate, 1, 200000);
    if (rc < 0)
    {
        LogMessage("Sound: the output does not take this wave format (" + wxString::FromUTF8(snd_strerror(rc)) + ")");
        snd_pcm_close(pcm);
        playing->store(false);
        return;
    }
    const size_t frames = wav->FrameCount();
    // At 44100 Hz this is 2205 frames. The stop flag is looked at between writes, so a larger
    // chunk would make Stop wait longer.
    const size_t chunk = std::max<size_t>(1, wav->m_sampleRate / 20); // 50 ms per write
    size_t done = 0;
    int recoveries = 0;
    while (done < frames && !stop->load())
    {
        const size_t count = std::min(chunk, frames - done);
        snd_pcm_sframes_t written = snd_pcm_writei(pcm, wav->m_samples.data() + done * wav->m_blockAlign, count);
        if (written < 0)
        {
            // An underrun or a suspend is recovered a bounded number of times.
            if (++recoveries > 10 || snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0)
                break;
            // done has not moved, so the same frames are offered again after the recovery. The
            // count covers the whole sound and is not reset by a good write.
            continue;
        }
        // A write may take fewer frames than offered; the next one starts behind those taken.
        done += static_cast<size_t>(written);
    }
    // Drop discards what is still buffered, while drain waits until it has been heard.
    if (stop->load())
        snd_pcm_drop(pcm);
    else
        snd_pcm_drain(pcm);
    snd_pcm_close(pcm);
    if (done >= frames)
        ++s_completed;
#else
    (void)wav;
    (void)stop;
    (void)device;
    LogNoDevice("built without ALSA");
#endif
    playing->store(false);
}

} // namespace

AlsaSound::~AlsaSound()
{
    Stop();
}

bool AlsaSound::Create(const wxString& path)
{
    // The old sound is stopped and released before the load, so after a failed load Play returns
    // false instead of playing the previous file.
    Stop();
    m_wav.reset();
    auto wav = std::make_shared<WavData>();
    wxString reason;
    if (!WavFile::Load(path, *wav, &reason))
    {
        LogMessage("Sound: " + path + " not loaded: " + reason);
        return false;
    }
    m_wav = std::move(wav);
    return true;
}

bool AlsaSound::Play()
{
    if (!m_wav)
        return false;
    // Needed before the assignment to m_thread below: assigning to a std::thread that is still
    // joinable ends the program.
    Stop();
    m_stop = std::make_shared<std::atomic<bool>>(false);
    // Set before the thread starts; set afterwards, it could overwrite the false of a thread that
    // had already finished.
    m_playing.store(true);
    // The thread gets a copy of the device name, so a later SetDeviceName takes effect with the
    // next Play. It writes to m_playing through a plain pointer, so it must be joined before this
    // object goes. True means only that the thread was started; a device that fails to open shows
    // up in the log.
    m_thread = std::thread(PlayFrames, m_wav, m_stop, &m_playing, DeviceName());
    return true;
}

void AlsaSound::Stop()
{
    if (m_stop)
        m_stop->store(true);
    // The thread checks the flag after each 50 ms write, so the join is short.
    if (m_thread.joinable())
        m_thread.join();
    m_stop.reset();
}

void AlsaSound::SetDeviceName(const wxString& name)
{
    std::lock_guard<std::mutex> lock(s_deviceMutex);
    s_deviceName = name.utf8_string();
}

int AlsaSound::CompletedCount()
{
    return s_completed.load();
}
