#pragma once

namespace engine {

class AudioDevice;

/// Which master volume a sound answers to.
enum class AudioChannel { Effects, Music };

/// Something that plays on a device: a sound source or a music stream. It joins the device open when it is made
/// and stays with that one; when the device closes first, the voice lets go of its OpenAL objects and from then on
/// every call still works and does nothing.
class Voice {
public:
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    [[nodiscard]] AudioChannel Channel() const { return channel_; }

protected:
    explicit Voice(AudioChannel channel);
    virtual ~Voice();

    /// The device this voice plays on; null once it has closed.
    [[nodiscard]] AudioDevice* Device() const { return device_; }
    /// True while there is something to hear with: a device that is open and not silent.
    [[nodiscard]] bool Audible() const;
    /// The channel's master volume, 0 when the channel is muted.
    [[nodiscard]] float ChannelGain() const;

    /// The master volume of the channel changed: set the OpenAL gain again.
    virtual void ApplyGain() = 0;
    /// Once a frame, from the device's update.
    virtual void Update() {}
    /// The device is closing: delete the OpenAL objects while its context still exists.
    virtual void Release() = 0;

private:
    friend class AudioDevice;
    AudioDevice* device_;
    AudioChannel channel_;
};

} // namespace engine
