// The WAV and MP3 files of the program's sounds.
#include "SoundFiles.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace sounds {

namespace {

using Bytes = std::vector<unsigned char>;

// Clamping comes before the scaling, so a sample beyond full scale sticks at the limit instead of
// wrapping round in the cast. The factor 32767 keeps +1.0 within a short: 0.5 becomes 16384 and
// -1.0 becomes -32767.
std::vector<short> pcm16(const synth::Samples& samples)
{
    std::vector<short> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = short(std::lround(std::clamp(samples[i], -1.0, 1.0) * 32767.0));
    return pcm;
}

// Writes the lowest byte first, as RIFF wants, whatever the machine's own order: 22050 (0x5622) in
// four bytes gives 22 56 00 00.
void put(Bytes& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back((unsigned char)(value >> (8 * i)));
}

// The tag must have at least four characters; its closing zero is not written.
void put(Bytes& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

// RIFF WAVE, PCM, one channel of 16 bits.
Bytes wavBytes(const std::vector<short>& pcm)
{
    const std::uint32_t data = std::uint32_t(pcm.size() * 2);
    Bytes out;
    put(out, "RIFF");
    // The RIFF size leaves out its own eight bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36. For 100 samples the data is 200, this field 236 and the
    // file 244 bytes.
    put(out, 36 + data, 4);
    put(out, "WAVE");
    put(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, 1, 2); // mono
    put(out, synth::Rate, 4);
    put(out, synth::Rate * 2, 4); // bytes a second
    put(out, 2, 2); // bytes a sample
    put(out, 16, 2);
    put(out, "data");
    put(out, data, 4);
    for (short s : pcm)
        put(out, std::uint16_t(s), 2);
    return out;
}

// MPEG-2 layer III at the sounds' rate, 48 kbit/s constant, with no tags: LAME makes the same
// bytes from the same samples every time.
Bytes mp3Bytes(const std::vector<short>& pcm, std::string& error)
{
    lame_global_flags* lame = lame_init();
    if (!lame) {
        error = "cannot start the MP3 encoder";
        return {};
    }
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, synth::Rate);
    lame_set_out_samplerate(lame, synth::Rate);
    lame_set_brate(lame, 48);
    lame_set_quality(lame, 2);
    lame_set_bWriteVbrTag(lame, 0);
    lame_set_write_id3tag_automatic(lame, 0);
    Bytes out;
    // The settings above take effect here, so they must all come before this call, and encoding
    // after it.
    if (lame_init_params(lame) < 0) {
        error = "the MP3 encoder refused its settings";
    } else {
        // LAME's documented worst case, 1.25 times the samples plus 7200 bytes; 1000 samples get
        // 8450.
        Bytes buffer(pcm.size() * 5 / 4 + 7200);
        const int encoded
            = lame_encode_buffer(lame, pcm.data(), pcm.data(), int(pcm.size()), buffer.data(), int(buffer.size()));
        // The encoder holds back its last frames until the flush, which writes behind the bytes
        // already encoded. After a failed encode, `encoded` is negative and no offset into the
        // buffer, so the flush is skipped.
        const int flushed
            = encoded < 0 ? -1 : lame_encode_flush(lame, buffer.data() + encoded, int(buffer.size()) - encoded);
        if (encoded < 0 || flushed < 0)
            error = "the MP3 encoder failed";
        else
            out.assign(buffer.begin(), buffer.begin() + encoded + flushed);
    }
    // Reached on success and on failure alike, so the encoder is freed once on each path.
    lame_close(lame);
    return out;
}

} // namespace

std::string writeSoundFile(const std::string& path, const synth::Samples& samples)
{
    std::string error;
    // The comparison is case-sensitive, and a path that is just ".mp3" counts as WAV.
    const bool mp3 = path.size() > 4 && path.compare(path.size() - 4, 4, ".mp3") == 0;
    const Bytes bytes = mp3 ? mp3Bytes(pcm16(samples), error) : wavBytes(pcm16(samples));
    if (!error.empty())
        return path + ": " + error;
    // In the same folder as the target, so the rename need not cross file systems and a failed
    // write leaves an earlier file at `path` as it was.
    const std::string partial = path + ".partial";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file)
        return "cannot write " + partial;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a short write; it can itself fail
    // when it flushes the last buffered bytes.
    if (std::fclose(file) != 0 || !written) {
        std::remove(partial.c_str());
        return "cannot write " + partial;
    }
    std::error_code renamed;
    std::filesystem::rename(partial, path, renamed);
    if (renamed) {
        std::remove(partial.c_str());
        return "cannot rename " + partial + " to " + path;
    }
    return {};
}

} // namespace sounds
