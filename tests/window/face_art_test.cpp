// face_art_test.cpp: the die faces, spin buttons and icon read back pixel by pixel: colours,
// borders, arrow counts, placement and direction, and the resource ids.
#include "window/face_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace morva {
namespace {

// Pixels are compared as whole 32-bit values, so the 0xFF top byte has to match as well as the
// red, green and blue bytes below it.
constexpr uint32_t Black = 0xFF000000;
constexpr uint32_t DarkRed = 0xFF800000;
constexpr uint32_t Green = 0xFF008000;
constexpr uint32_t Grey = 0xFF808080;
constexpr uint32_t Silver = 0xFFC0C0C0;
constexpr uint32_t Red = 0xFFFF0000;
constexpr uint32_t Yellow = 0xFFFFFF00;
constexpr uint32_t White = 0xFFFFFFFF;

// Membership is tested with count(), so a pixel that is off by a single bit, for instance from
// smoothing or blending, fails the tests that use this set.
const std::set<uint32_t> ClassicSixteen = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFF808080,
    0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// Side of the face and spin button pictures. IsCornerCut, PipPattern, RingCentre and YellowAcross
// have it built in, so they do not fit the 16-pixel icon.
constexpr int Size = 32;
// Indexed by direction. Each step is a quarter turn counter-clockwise, and the turning tests use
// the index itself as the number of turns.
const char* const DirNames[4] = {"up", "left", "down", "right"};

// Names one face the way DrawFaceImage takes it: Colour is 0 for white and 1 for red, Value is
// zero-based (0 to 5 for one to six arrows), and Dir indexes DirNames.
struct FaceKey {
    int Colour;
    int Value;
    int Dir;
};

// Builds all 2 x 6 x 4 = 48 combinations, with direction changing fastest and colour slowest.
std::vector<FaceKey> AllFaces() {
    std::vector<FaceKey> faces;
    for (int colour = 0; colour < 2; ++colour) {
        for (int value = 0; value < 6; ++value) {
            for (int dir = 0; dir < 4; ++dir) faces.push_back({colour, value, dir});
        }
    }
    return faces;
}

// Label for failure messages. The value is shown one higher than stored, so {1, 0, 3} reads "red 1
// right".
std::string Name(const FaceKey& face) {
    return std::string(face.Colour == 0 ? "white " : "red ") + std::to_string(face.Value + 1) +
           " " + DirNames[face.Dir];
}

// The arrow colour of one die is the face colour of the other, so a search for arrows has to be
// given the colour that belongs to the die at hand.
uint32_t ArrowColour(int colour) { return colour == 0 ? Red : White; }

// Quarter turn counter-clockwise, the turn from one direction to the next.
PixelArt TurnedCounterClockwise(const PixelArt& art) {
    // Width and height change places, so a picture that is not square turns correctly too.
    PixelArt turned{art.Height, art.Width, std::vector<uint32_t>(art.Pixels.size())};
    for (int y = 0; y < turned.Height; ++y) {
        for (int x = 0; x < turned.Width; ++x) {
            // Walks the target and looks up the source of each pixel. In a 32-pixel picture the
            // target's (0, 0) reads (31, 0), so the top right corner lands at the top left.
            turned.Pixels[static_cast<size_t>(y) * turned.Width + x] = art.At(art.Width - 1 - y, x);
        }
    }
    return turned;
}

// One arrow: its pixels, as a cropped picture of '#' and '.', and where it sits.
struct Blob {
    // Cropped to the blob's own bounds, so two arrows of the same shape compare equal wherever
    // they stand on the face.
    std::vector<std::string> Rows;
    // The centre is the mean of the pixels' middles, not the middle of the bounding box, so it
    // leans towards the thicker end of an arrow.
    double CentreX = 0;
    double CentreY = 0;
};

// The same turn for a cropped picture. It needs at least one row, since the width is read from the
// first, and rows of equal length. The single row "##." becomes the three rows ".", "#", "#".
std::vector<std::string> TurnedCounterClockwise(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows[0].size());
    std::vector<std::string> turned(width, std::string(height, '.'));
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < height; ++x) turned[y][x] = rows[x][width - 1 - y];
    }
    return turned;
}

// Pixels of one colour that touch, also diagonally, form one blob.
std::vector<Blob> BlobsOf(const PixelArt& art, uint32_t colour) {
    // One flag per pixel, kept across the whole scan, so a blob that has been collected is not
    // started again from another of its pixels.
    std::vector<bool> seen(art.Pixels.size(), false);
    std::vector<Blob> blobs;
    for (int startY = 0; startY < art.Height; ++startY) {
        for (int startX = 0; startX < art.Width; ++startX) {
            const size_t start = static_cast<size_t>(startY) * art.Width + startX;
            if (seen[start] || art.Pixels[start] != colour) continue;
            std::vector<std::pair<int, int>> pixels;
            std::vector<std::pair<int, int>> pending = {{startX, startY}};
            // A pixel is marked when it is queued, not when it is taken out. Otherwise several
            // neighbours could queue it, and it would count more than once in the centre.
            seen[start] = true;
            // Flood fill with an explicit stack. The order in which pixels come out does not
            // matter, as the bounds, the centre and the picture are worked out afterwards.
            while (!pending.empty()) {
                const auto [x, y] = pending.back();
                pending.pop_back();
                pixels.push_back({x, y});
                // The 3 x 3 neighbourhood includes the pixel itself, which is already marked as
                // seen and so is skipped.
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= art.Width || ny >= art.Height) continue;
                        const size_t n = static_cast<size_t>(ny) * art.Width + nx;
                        if (seen[n] || art.Pixels[n] != colour) continue;
                        seen[n] = true;
                        pending.push_back({nx, ny});
                    }
                }
            }
            // The bounds start inverted so that the first pixel sets them. A blob holds at least
            // its starting pixel, so they are valid after the loop and the division by the pixel
            // count is never by zero.
            int left = art.Width, top = art.Height, right = 0, bottom = 0;
            Blob blob;
            for (auto [x, y] : pixels) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
                // The half puts the point in the middle of the pixel: a blob spanning x = 0 to 31
                // gets centre 16, exactly half of 32.
                blob.CentreX += x + 0.5;
                blob.CentreY += y + 0.5;
            }
            blob.CentreX /= static_cast<double>(pixels.size());
            blob.CentreY /= static_cast<double>(pixels.size());
            // Both bounds are inclusive, hence the + 1. The picture starts as dots, and the blob's
            // pixels are then set relative to its top left corner.
            blob.Rows.assign(bottom - top + 1, std::string(right - left + 1, '.'));
            for (auto [x, y] : pixels) blob.Rows[y - top][x - left] = '#';
            blobs.push_back(blob);
        }
    }
    return blobs;
}

// Does the pixel belong to the rounded-off corners: the corner and its two edge neighbours?
bool IsCornerCut(int x, int y) {
    // Distances to the nearest vertical and horizontal edge. (31, 1) gives 0 + 1 = 1 and is cut,
    // while (1, 1) gives 2 and is not.
    const int ex = std::min(x, Size - 1 - x);
    const int ey = std::min(y, Size - 1 - y);
    return ex + ey <= 1;
}

TEST(FaceImages, AreThirtyTwoSquareInTheClassicSixteenColours) {
    for (const FaceKey& face : AllFaces()) {
        const PixelArt art = DrawFaceImage(face.Colour, face.Value, face.Dir);
        // The size is asserted, not just expected, so a picture of the wrong size ends the test
        // before its pixels are looked at.
        ASSERT_EQ(art.Width, Size) << Name(face);
        ASSERT_EQ(art.Height, Size) << Name(face);
        ASSERT_EQ(art.Pixels.size(), static_cast<size_t>(Size * Size)) << Name(face);
        for (uint32_t pixel : art.Pixels) {
            ASSERT_TRUE(ClassicSixteen.count(pixel)) << Name(face) << std::hex << " " << pixel;
        }
    }
}

TEST(FaceImages, HaveGreenRoundedCornersInsideABlackOutline) {
    for (const FaceKey& face : AllFaces()) {
        const PixelArt art = DrawFaceImage(face.Colour, face.Value, face.Dir);
        for (int i = 0; i < Size; ++i) {
            // One step along all four edges at once. The corner pixels lie on two edges and are
            // simply checked twice.
            const std::pair<int, int> border[4] = {{i, 0}, {i, Size - 1}, {0, i}, {Size - 1, i}};
            for (auto [x, y] : border) {
                EXPECT_EQ(art.At(x, y), IsCornerCut(x, y) ? Green : Black)
                    << Name(face) << " at " << x << "," << y;
            }
        }
    }
}

TEST(FaceImages, BevelRingTakesTheDieShadeAndTheFaceItsColour) {
    for (const FaceKey& face : AllFaces()) {
        const PixelArt art = DrawFaceImage(face.Colour, face.Value, face.Dir);
        const uint32_t bevel = face.Colour == 0 ? Grey : DarkRed;
        const uint32_t faceColour = face.Colour == 0 ? White : Red;
        // Starts at 2 and stops before Size - 2 because the ring's own corner pixels, such as (1,
        // 1), are black and belong to the outline.
        for (int i = 2; i < Size - 2; ++i) {
            const std::pair<int, int> ring[4] = {{i, 1}, {i, Size - 2}, {1, i}, {Size - 2, i}};
            for (auto [x, y] : ring) {
                EXPECT_EQ(art.At(x, y), bevel) << Name(face) << " at " << x << "," << y;
            }
        }
        int faceCount = 0;
        for (int y = 2; y < Size - 2; ++y) {
            for (int x = 2; x < Size - 2; ++x) {
                const uint32_t pixel = art.At(x, y);
                EXPECT_TRUE(pixel == faceColour || pixel == ArrowColour(face.Colour))
                    << Name(face) << " at " << x << "," << y;
                // Counts the pixels the arrows leave free. The inner square is 28 x 28, so more
                // than 392 of them must show the die's own colour.
                faceCount += pixel == faceColour;
            }
        }
        EXPECT_GT(faceCount, (Size - 4) * (Size - 4) / 2) << Name(face);
    }
}

TEST(FaceImages, OutlinedRedFacesDifferOnlyInAWhiteRingWhereTheBevelWas) {
    // White faces go through the same loop: asking for the outline must leave them identical pixel
    // for pixel.
    for (const FaceKey& face : AllFaces()) {
        const PixelArt plain = DrawFaceImage(face.Colour, face.Value, face.Dir);
        const PixelArt outlined =
            DrawFaceImage(face.Colour, face.Value, face.Dir, RedDieEdge::Outlined);
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                // The ring but for its black corners, which still round the die off.
                const bool onRing = (x == 1 || y == 1 || x == Size - 2 || y == Size - 2) &&
                                    x >= 1 && y >= 1 && x <= Size - 2 && y <= Size - 2 &&
                                    plain.At(x, y) != Black;
                const uint32_t expected = face.Colour == 1 && onRing ? White : plain.At(x, y);
                EXPECT_EQ(outlined.At(x, y), expected) << Name(face) << " at " << x << "," << y;
            }
        }
    }
}

TEST(FaceImages, ShowOneSeparateArrowPerPip) {
    for (const FaceKey& face : AllFaces()) {
        const PixelArt art = DrawFaceImage(face.Colour, face.Value, face.Dir);
        // Since diagonal contact joins pixels into one blob, this also demands a gap between
        // arrows: two that touch at a corner would count as one.
        EXPECT_EQ(BlobsOf(art, ArrowColour(face.Colour)).size(),
                  static_cast<size_t>(face.Value + 1))
            << Name(face);
    }
}

// Which cells of a 3 x 3 grid over the face the arrows stand in, row by row.
std::string PipPattern(const PixelArt& art, uint32_t arrowColour) {
    std::string pattern(9, '.');
    for (const Blob& blob : BlobsOf(art, arrowColour)) {
        // Scales the centre to thirds of the face: 16 gives 1.5 and so column 1, 25.5 gives 2.39
        // and so column 2. Two arrows in one cell would leave a single mark.
        const int column = std::clamp(static_cast<int>(blob.CentreX * 3 / Size), 0, 2);
        const int row = std::clamp(static_cast<int>(blob.CentreY * 3 / Size), 0, 2);
        pattern[row * 3 + column] = '#';
    }
    return pattern;
}

TEST(FaceImages, PlaceTheArrowsLikeThePipsOfADieWhateverTheirDirection) {
    // Rows of the 3 x 3 grid, top first; two and three may use either diagonal.
    const std::vector<std::vector<std::string>> patterns = {
        {"....#...."},
        {"..#...#..", "#.......#"},
        {"..#.#.#..", "#...#...#"},
        {"#.#...#.#"},
        {"#.#.#.#.#"},
        {"#.##.##.#"},
    };
    for (int colour = 0; colour < 2; ++colour) {
        for (int value = 0; value < 6; ++value) {
            const uint32_t arrow = ArrowColour(colour);
            // The up face settles which diagonal a two or three uses. The other directions are
            // then compared with it and not with the allowed list, so a die may not switch
            // diagonals as it turns.
            const std::string up = PipPattern(DrawFaceImage(colour, value, 0), arrow);
            const auto& allowed = patterns[value];
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), up), allowed.end())
                << "colour " << colour << " value " << value + 1 << ": " << up;
            for (int dir = 1; dir < 4; ++dir) {
                EXPECT_EQ(PipPattern(DrawFaceImage(colour, value, dir), arrow), up)
                    << Name({colour, value, dir});
            }
        }
    }
}

// Turned back to up, an arrow starts at its tip, narrower than the tail of its shaft, and
// widens to its head before the tail.
TEST(FaceImages, EveryArrowPointsInTheFacesDirection) {
    for (const FaceKey& face : AllFaces()) {
        const PixelArt art = DrawFaceImage(face.Colour, face.Value, face.Dir);
        for (const Blob& blob : BlobsOf(art, ArrowColour(face.Colour))) {
            std::vector<std::string> rows = blob.Rows;
            // Completes the full circle: a right arrow (3) needs one more counter-clockwise turn
            // to point up, a left arrow (1) needs three, and an up arrow none.
            for (int turn = 0; turn < (4 - face.Dir) % 4; ++turn) {
                rows = TurnedCounterClockwise(rows);
            }
            std::vector<std::ptrdiff_t> widths;
            for (const std::string& row : rows)
                widths.push_back(std::count(row.begin(), row.end(), '#'));
            // max_element returns the first of equally wide rows, so this is where the head first
            // reaches its full width. Row widths of 1, 3, 5, 2, 2 would give 2 and pass both
            // checks below.
            const size_t widestRow =
                std::max_element(widths.begin(), widths.end()) - widths.begin();
            EXPECT_LT(widths.front(), widths.back()) << Name(face) << ": tip and tail";
            EXPECT_LT(widestRow + 1, widths.size()) << Name(face) << ": the head before the tail";
        }
    }
}

TEST(FaceImages, EachArrowIsTheUpArrowTurnedOnceCounterClockwisePerDirection) {
    for (const FaceKey& face : AllFaces()) {
        if (face.Dir == 0) continue;
        const uint32_t arrow = ArrowColour(face.Colour);
        const std::vector<Blob> ups = BlobsOf(DrawFaceImage(face.Colour, face.Value, 0), arrow);
        const std::vector<Blob> turned =
            BlobsOf(DrawFaceImage(face.Colour, face.Value, face.Dir), arrow);
        // With equal counts, a blob in the loop below means that ups is not empty either, so the
        // nearest match can be dereferenced.
        ASSERT_EQ(turned.size(), ups.size()) << Name(face);
        for (const Blob& blob : turned) {
            // Arrows are paired by distance because BlobsOf returns them in the order the scan
            // meets their first pixels, which can change once the arrows are turned.
            const auto nearest = std::min_element(ups.begin(), ups.end(), [&](auto& a, auto& b) {
                return std::hypot(a.CentreX - blob.CentreX, a.CentreY - blob.CentreY) <
                       std::hypot(b.CentreX - blob.CentreX, b.CentreY - blob.CentreY);
            });
            std::vector<std::string> expected = nearest->Rows;
            for (int turn = 0; turn < face.Dir; ++turn) expected = TurnedCounterClockwise(expected);
            EXPECT_EQ(blob.Rows, expected) << Name(face);
            // Pips lie 9 pixels apart; turning about its own middle moves an arrow's weight less.
            EXPECT_LT(std::hypot(nearest->CentreX - blob.CentreX, nearest->CentreY - blob.CentreY),
                      2.0)
                << Name(face) << ": the arrow turns in its place";
        }
    }
}

// Where the pips sit the same after a quarter turn (one, four and five), the whole face is
// the up face turned; every face is the up face turned by half.
TEST(FaceImages, WholeFacesTurnWithTheirDirection) {
    for (int colour = 0; colour < 2; ++colour) {
        for (int value = 0; value < 6; ++value) {
            // Values are zero-based here, so 0, 3 and 4 are the faces with one, four and five
            // arrows.
            const bool quarterSymmetric = value == 0 || value == 3 || value == 4;
            PixelArt turned = DrawFaceImage(colour, value, 0);
            for (int dir = 1; dir < 4; ++dir) {
                // The picture is turned further on each pass, so this must come before the skip
                // below. Otherwise a two, three or six would have had one turn instead of two when
                // it is compared at direction 2.
                turned = TurnedCounterClockwise(turned);
                if (!quarterSymmetric && dir != 2) continue;
                EXPECT_EQ(turned.Pixels, DrawFaceImage(colour, value, dir).Pixels)
                    << Name({colour, value, dir});
            }
        }
    }
}

TEST(FaceImages, DifferFromEachOther) {
    // Equal pictures collapse into one entry, so any two faces that look alike make the set
    // smaller than the image count.
    std::set<std::vector<uint32_t>> distinct;
    for (const FaceKey& face : AllFaces()) {
        distinct.insert(DrawFaceImage(face.Colour, face.Value, face.Dir).Pixels);
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(FaceImageCount));
}

TEST(FaceImageResourceId, FollowsTheResourceTableByColourValueAndDirection) {
    // Rows: white one to six, then red one to six; columns up, left, down, right.
    const int table[12][4] = {
        {155, 153, 161, 168}, {152, 156, 162, 169}, {149, 163, 170, 157}, {147, 158, 164, 171},
        {145, 159, 165, 172}, {143, 160, 166, 191}, {154, 173, 179, 185}, {151, 174, 180, 186},
        {150, 175, 181, 187}, {148, 176, 182, 188}, {146, 177, 183, 189}, {144, 178, 184, 192},
    };
    std::set<int> ids;
    for (const FaceKey& face : AllFaces()) {
        // Red three pointing down, for example, has index 24 + 8 + 2 = 34 and is looked up in row
        // 8, column 2 of the table: 181.
        const int index = face.Colour * 24 + face.Value * 4 + face.Dir;
        const int id = FaceImageResourceId(index);
        EXPECT_EQ(id, table[face.Colour * 6 + face.Value][face.Dir]) << Name(face);
        // Collected to show that no two faces share a resource id.
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), static_cast<size_t>(FaceImageCount));
}

TEST(SpinImageResourceId, IsLeftNormalLeftPressedRightNormalRightPressed) {
    // The ids do not rise with the index: left pressed is 201 while right normal is 200.
    const int expected[SpinImageCount] = {133, 201, 200, 202};
    for (int index = 0; index < SpinImageCount; ++index) {
        EXPECT_EQ(SpinImageResourceId(index), expected[index]) << index;
    }
}

// The order gives the index its meaning for the tests below: index / 2 is the button, left then
// right, and an odd index is the pressed state.
const char* const SpinNames[SpinImageCount] = {"left normal", "left pressed", "right normal",
                                               "right pressed"};

TEST(SpinButtonImages, AreLightGreyButtonsWithAYellowArrowInTheClassicColours) {
    for (int index = 0; index < SpinImageCount; ++index) {
        const PixelArt art = DrawSpinButtonImage(index);
        ASSERT_EQ(art.Width, Size) << SpinNames[index];
        ASSERT_EQ(art.Height, Size) << SpinNames[index];
        std::map<uint32_t, int> counts;
        for (uint32_t pixel : art.Pixels) {
            EXPECT_TRUE(ClassicSixteen.count(pixel)) << SpinNames[index] << std::hex << pixel;
            ++counts[pixel];
        }
        // Looking up a colour that never occurred adds it with a count of 0, so a missing colour
        // simply fails the comparison. Silver has to fill more than 512 of the 1024 pixels.
        EXPECT_GT(counts[Silver], Size * Size / 2) << SpinNames[index];
        EXPECT_GT(counts[Yellow], 40) << SpinNames[index];
    }
}

TEST(SpinButtonImages, NormalIsRaisedAndPressedSunken) {
    for (int index = 0; index < SpinImageCount; ++index) {
        const bool pressed = index % 2 == 1;
        const uint32_t topLeft = pressed ? Black : White;
        const uint32_t bottomRight = pressed ? White : Black;
        const PixelArt art = DrawSpinButtonImage(index);
        // The far corners of each edge are left to whichever edge claims them.
        for (int i = 1; i < Size - 1; ++i) {
            EXPECT_EQ(art.At(i, 0), topLeft) << SpinNames[index] << " top " << i;
            EXPECT_EQ(art.At(0, i), topLeft) << SpinNames[index] << " left " << i;
            EXPECT_EQ(art.At(i, Size - 1), bottomRight) << SpinNames[index] << " bottom " << i;
            EXPECT_EQ(art.At(Size - 1, i), bottomRight) << SpinNames[index] << " right " << i;
        }
    }
}

// Cuts out the arrow's shape without its position. The check is an EXPECT because googletest's
// ASSERT macros cannot be used in a function that returns a value. So the failure is recorded, and
// with no blob at all an empty picture is returned.
std::vector<std::string> YellowRows(const PixelArt& art) {
    const std::vector<Blob> blobs = BlobsOf(art, Yellow);
    EXPECT_EQ(blobs.size(), 1u) << "one circular arrow";
    return blobs.empty() ? std::vector<std::string>{} : blobs[0].Rows;
}

TEST(SpinButtonImages, RightArrowIsTheMirrorImageOfTheLeft) {
    for (int pressed = 0; pressed < 2; ++pressed) {
        std::vector<std::string> mirrored = YellowRows(DrawSpinButtonImage(pressed));
        // Reversing each row mirrors left to right. The rows are cropped, so the comparison is of
        // shape alone and not of where the arrow sits on the button.
        for (std::string& row : mirrored) std::reverse(row.begin(), row.end());
        EXPECT_EQ(YellowRows(DrawSpinButtonImage(2 + pressed)), mirrored) << pressed;
    }
}

TEST(SpinButtonImages, PressingMovesTheArrowOnePixelRightAndDown) {
    for (int button = 0; button < 2; ++button) {
        const PixelArt normal = DrawSpinButtonImage(button * 2);
        const PixelArt pressed = DrawSpinButtonImage(button * 2 + 1);
        // Both loops stop one short of the edge, since the pressed picture is read one pixel
        // further right and down. Comparing both yes and no answers also catches yellow that
        // appears where none should be.
        for (int y = 0; y + 1 < Size; ++y) {
            for (int x = 0; x + 1 < Size; ++x) {
                EXPECT_EQ(normal.At(x, y) == Yellow, pressed.At(x + 1, y + 1) == Yellow)
                    << SpinNames[button * 2] << " at " << x << "," << y;
            }
        }
    }
}

// A position in continuous picture coordinates: pixel x covers x to x + 1, and y grows downwards.
struct Point {
    double X;
    double Y;
};

// The ring's round sides and bottom fix its centre: mid-way across, half its width above its
// lowest row; the head may jut out above it.
Point RingCentre(const PixelArt& art) {
    int left = Size, right = -1, bottom = -1;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (art.At(x, y) != Yellow) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    const double width = right - left + 1;
    // With yellow from column 6 to 25 and down to row 26, the width is 20 and the centre is (16,
    // 17). Without any yellow the starting values give (16, 16), and the caller then finds every
    // angle open.
    return {left + width / 2, bottom + 1 - width / 2};
}

// How many yellow pixels a ray from the ring's centre crosses, at an angle in degrees counted
// counter-clockwise from the right.
int YellowAcross(const PixelArt& art, Point centre, double degrees) {
    // Sine and cosine repeat, so callers may pass angles below 0 or above 359 without wrapping
    // them first.
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    std::set<std::pair<int, int>> crossed;
    // Samples the ray every tenth of a pixel. Many samples fall into the same pixel, and the set
    // counts it once.
    for (double r = 0; r < Size; r += 0.1) {
        // floor and not a plain cast: a cast would round -0.3 up to 0 and treat a point outside
        // the picture as inside.
        const int x = static_cast<int>(std::floor(centre.X + r * std::cos(radians)));
        // Minus, because rows count downwards while the angle counts counter-clockwise.
        const int y = static_cast<int>(std::floor(centre.Y - r * std::sin(radians)));
        if (x < 0 || y < 0 || x >= Size || y >= Size) break;
        if (art.At(x, y) == Yellow) crossed.insert({x, y});
    }
    return static_cast<int>(crossed.size());
}

// The arrow's ring breaks off somewhere; its head is the thick end of the ring. Going
// counter-clockwise, a counter-clockwise arrow reaches its head just before the opening.
TEST(SpinButtonImages, LeftArrowTurnsCounterClockwiseAndRightClockwise) {
    for (int index = 0; index < SpinImageCount; ++index) {
        const PixelArt art = DrawSpinButtonImage(index);
        const Point centre = RingCentre(art);
        std::vector<bool> open(360);
        for (int degree = 0; degree < 360; ++degree) {
            open[degree] = YellowAcross(art, centre, degree) == 0;
        }
        // The opening: the longest run of angles with no yellow, counted from a closed angle.
        const int closed =
            static_cast<int>(std::find(open.begin(), open.end(), false) - open.begin());
        // If no ray meets yellow, find returns the end, which is 360, and there is no closed angle
        // to start from.
        ASSERT_LT(closed, 360) << SpinNames[index];
        int bestStart = 0, bestLength = 0, runStart = 0, runLength = 0;
        // Goes round once and ends on the closed angle itself, so an opening across 0 degrees is
        // counted in one piece. With closed at 20 and the opening from 350 to 10, the run starts
        // at 350 and has length 21.
        for (int step = 1; step <= 360; ++step) {
            const int degree = (closed + step) % 360;
            if (open[degree]) {
                if (runLength == 0) runStart = degree;
                if (++runLength > bestLength) {
                    bestLength = runLength;
                    bestStart = runStart;
                }
            } else {
                runLength = 0;
            }
        }
        // Asks for a real opening, wider than 10 degrees, so that a hairline gap between pixels is
        // not taken for one.
        ASSERT_GT(bestLength, 10) << SpinNames[index];
        int beforeOpening = 0, afterOpening = 0;
        for (int offset = 1; offset <= 30; ++offset) {
            // Takes the thickest ray within 30 degrees on either side. The last open angle is
            // bestStart + bestLength - 1, so offset 1 is the first closed one: 350 + 21 - 1 + 1 =
            // 371, which is 11 degrees.
            beforeOpening = std::max(beforeOpening, YellowAcross(art, centre, bestStart - offset));
            afterOpening = std::max(afterOpening,
                                    YellowAcross(art, centre, bestStart + bestLength - 1 + offset));
        }
        if (index < 2) {
            EXPECT_GT(beforeOpening, afterOpening) << SpinNames[index];
        } else {
            EXPECT_LT(beforeOpening, afterOpening) << SpinNames[index];
        }
    }
}

TEST(AppIcon, ComesInBothSizesAndShowsAWhiteAndARedDie) {
    for (int size : {32, 16}) {
        const PixelArt art = DrawAppIcon(size);
        ASSERT_EQ(art.Width, size);
        ASSERT_EQ(art.Height, size);
        ASSERT_EQ(art.Pixels.size(), static_cast<size_t>(size * size));
        std::map<uint32_t, int> counts;
        for (uint32_t pixel : art.Pixels) {
            EXPECT_TRUE(ClassicSixteen.count(pixel)) << size << std::hex << " " << pixel;
            ++counts[pixel];
        }
        // The threshold grows with the area: more than 128 pixels of each die's colour at size 32,
        // and more than 32 at size 16.
        EXPECT_GT(counts[White], size * size / 8) << size;
        EXPECT_GT(counts[Red], size * size / 8) << size;
    }
}

}  // namespace
}  // namespace morva
