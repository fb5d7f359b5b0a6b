// Seeded mutations of wire text, shared by the tests that feed mutated frames to the decoder, the
// start-up receiver and the game: byte flips and inserts, the protocol's own tokens (every code,
// "Y", "N", "%2C", "%0A"), cuts at a line end or a comma, and whole frames dropped, repeated or
// swapped. The same seed gives the same mutations.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <random>
#include <vector>

class SeededMutator {
public:
    explicit SeededMutator(std::uint32_t seed);

    // One to four edits of one text.
    QByteArray mutate(QByteArray text);
    // A stream of frames (each ended by LF) edited as frames or inside one of them.
    QByteArray mutateFrames(const QByteArray& stream);
    // A draw below `n` (n > 0) from the same stream.
    std::size_t below(std::size_t n);

    const std::vector<QByteArray>& dictionary() const { return dictionary_; }

private:
    std::mt19937 random_;
    std::vector<QByteArray> dictionary_;
};

// The frames of a stream, each without its LF; a last piece without one is kept.
std::vector<QByteArray> splitFrames(const QByteArray& stream);
QByteArray joinFrames(const std::vector<QByteArray>& frames);
