// The alert sound: a PCM wave file played asynchronously through ALSA.
#pragma once
#include <wx/string.h>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "model/WavFile.h"

// The framework's sound class plays only through OSS, which desktops no longer
// offer, so the alert plays through ALSA's default output instead. Each Play
// starts a short-lived thread that stops the one before it; the destructor stops
// and joins the last one. Without an audio device it logs once and stays quiet.
class AlsaSound
{
public:
    AlsaSound() = default;
    ~AlsaSound();
    AlsaSound(const AlsaSound&) = delete;
    AlsaSound& operator=(const AlsaSound&) = delete;

    // Reads and checks the wave file; false (and no sound) when it does not fit.
    bool Create(const wxString& path);
    bool IsOk() const { return m_wav != nullptr; }
    // Starts playing and returns at once; false when there is nothing to play.
    bool Play();
    // Stops a sound that is playing and waits for its thread.
    void Stop();
    // True while a playback thread is running.
    bool IsPlaying() const { return m_playing.load(); }

    // The ALSA output used by every sound ("default" unless set; tests use "null").
    static void SetDeviceName(const wxString& name);
    // The number of playbacks that reached the end of their samples.
    static int CompletedCount();

private:
    std::shared_ptr<const WavData> m_wav;
    std::thread m_thread;
    std::shared_ptr<std::atomic<bool>> m_stop;
    std::atomic<bool> m_playing{false};
};
