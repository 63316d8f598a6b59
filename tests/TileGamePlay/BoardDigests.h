/*
 * Holds expected 64-bit board digests as compile-time tables and computes nothing itself. One
 * table is keyed by level id and runs from 1 to 240 without gaps, in rising order; the other is
 * keyed by the side and the picture kinds of a full square board. Each row carries its own key, so
 * a reader can deal the board the row names and compare the result with the number beside it. The
 * tables are inline constexpr, so several test sources can include them without clashing
 * definitions. A digest that differs tells that a board changed, but not which cell.
 */
#pragma once

#include <cstdint>

// Digests of the boards the rules deal (see BoardDigestTest), taken before the pair count was
// made faster: a change in how pairs are counted must not change a single board.
namespace BoardTest
{
// One row of the packaged table. It is an aggregate filled by position, so the order of the
// members is part of the table's format: {22, 0x00ae10176ff7d94e} reads as level 22 and its
// digest. With the two members swapped the rows would no longer compile, because a constant of
// this size does not fit an int32_t and braces forbid narrowing.
struct BoardDigest
{
    // The id of the level, not an index into the table. Ids start at 1 and indexes at 0, so level
    // 1 is at index 0 and level 240 at index 239. Looking a row up by this member keeps working if
    // rows are ever left out or reordered; arithmetic on the index would not.
    int32_t Level;
    // Has to be unsigned and 64 bits wide: many values have the top bit set, such as
    // 0xf64f75b958ab4de1 for level 2, which a signed 64-bit member could not take inside braces.
    // The whole number counts, so compare for equality only; two digests that are close to each
    // other say nothing about how alike the boards are.
    uint64_t Digest;
};

// One row of the full-board table. These boards have no level id, so the pair of side and kinds is
// the key, and both are needed to deal the same board again. Filled by position like the rows
// above, but here the compiler does not guard the order of the first two members, as both are
// int32_t.
struct FullBoardDigest
{
    // Cells along one edge; width and height are the same. Side 16 gives 16 x 16 = 256 cells, or
    // 128 pairs, and side 32 gives 1024 cells, or 512 pairs. The side has to be even on a full
    // board, since an odd one has an odd number of cells and would leave a tile without a partner.
    int32_t Side;
    // Number of different pictures. It equals the side in both rows, which makes an average of 256
    // / 16 = 16 tiles a picture on the small board and 1024 / 32 = 32 on the large one. Because
    // the two numbers are equal, a mix-up of Side and Kinds would not show in these rows; a row
    // with different numbers would need them in the declared order.
    int32_t Kinds;
    // Belongs to this exact side and kinds. When either is changed, the digest has to be taken
    // anew from the board dealt for the new numbers.
    uint64_t Digest;
};

// Packaged levels by id.
inline constexpr BoardDigest kPackagedBoardDigests[] = {
    {1, 0x6f512453d33fbaa0ull},   {2, 0xf64f75b958ab4de1ull},   {3, 0xdd10daec99ae03e0ull},
    {4, 0xebb21eb2217da871ull},   {5, 0x7777cfefd59dfadaull},   {6, 0xbeb8b5007b328346ull},
    {7, 0xb68e5557d3ced24cull},   {8, 0x5afcc8347b9af32aull},   {9, 0xf4001d7f04b0e31bull},
    {10, 0xbe39f91548502481ull},  {11, 0x5938140df40fb997ull},  {12, 0x9525df6aa7cc8415ull},
    {13, 0x3195cbeefae50efdull},  {14, 0xadb3062e18897bd1ull},  {15, 0xf6978bb943fc8584ull},
    {16, 0x5c12c91368ec0a24ull},  {17, 0x4aa1d5dad4478ea4ull},  {18, 0xb115f43f1091f699ull},
    {19, 0x762a4e3c5e59f8b0ull},  {20, 0xe007e5250baf844bull},  {21, 0xb7626bda041b0cf3ull},
    {22, 0x00ae10176ff7d94eull},  {23, 0x935783df3ffa8001ull},  {24, 0x6b5c445ea3399cabull},
    {25, 0x1025c131ac57a998ull},  {26, 0xa999b00d0f2bd3e0ull},  {27, 0x1226c24acd8ed897ull},
    {28, 0x6188a4dfdfe0ba40ull},  {29, 0xa4626ce0674ac830ull},  {30, 0x83c4e9d75ea74d91ull},
    {31, 0x01143d5871020140ull},  {32, 0xb93d8a561439ba83ull},  {33, 0xfbe6b3f92e85080dull},
    {34, 0x311815757f9a744eull},  {35, 0x4d369c236a052f99ull},  {36, 0x551d4750e2246e28ull},
    {37, 0xbdfbb26aed92cf21ull},  {38, 0xd329fa7bc9418281ull},  {39, 0x54f6c05535b87400ull},
    {40, 0xf5a9abfd1ffbce3eull},  {41, 0xba398dddc9f166f6ull},  {42, 0xbd0e344370e30ee2ull},
    {43, 0x1af7796dccfb4b8cull},  {44, 0x55f2721bb906af04ull},  {45, 0xd5c80869f1558ba9ull},
    {46, 0x15e5769481577f80ull},  {47, 0xb62cc8f9441c316cull},  {48, 0x3a058d7246aba982ull},
    {49, 0xcf4af261178b544eull},  {50, 0x831ce0c0dd7cefe1ull},  {51, 0x1ef48438a5340271ull},
    {52, 0xa4c52ff86ea95da5ull},  {53, 0xdfe76171a33b0263ull},  {54, 0x98cadaf60eef17c1ull},
    {55, 0x9cd747ca5616509dull},  {56, 0x412a0f3681716820ull},  {57, 0x2c1b811970f8570cull},
    {58, 0xf6d27682ae047ad5ull},  {59, 0x6eeb05d1de61ed4full},  {60, 0x5682f38b6e3067dcull},
    {61, 0x8f154ce08b1fbc88ull},  {62, 0xf62c9330f3a15f5aull},  {63, 0x7794ee172476d3b9ull},
    {64, 0x39be793e07a122b1ull},  {65, 0x16e1b0d7568a6869ull},  {66, 0xd34e510e89818412ull},
    {67, 0xd1bc1dc6f23dedf4ull},  {68, 0xcb94c6313f850005ull},  {69, 0x494b29564a79cb45ull},
    {70, 0x5f06d4be5cd59eaeull},  {71, 0x38ec2ee5f53ef7c8ull},  {72, 0x939b4da4f461f54bull},
    {73, 0x8136504eb626fc8bull},  {74, 0xfa884dabb1d77c65ull},  {75, 0xa08afadcc30dce8dull},
    {76, 0x81f474bbe490ff68ull},  {77, 0x13468437e28652a0ull},  {78, 0xd97aa7f4e1eea11eull},
    {79, 0x4de846a92be55eccull},  {80, 0x7c42b2edb7d3490cull},  {81, 0x5a92e8ab5822f0d8ull},
    {82, 0x3b3b4fcf9b5c8113ull},  {83, 0xf0795c3666e956a7ull},  {84, 0x78e2ab79b9021649ull},
    {85, 0x02098e0e8ac94982ull},  {86, 0x36ab547504b23092ull},  {87, 0x05f6c3bb488b721cull},
    {88, 0x366dfec9c9b8ce36ull},  {89, 0xd69f8f15853a7938ull},  {90, 0xb0f66765840597f8ull},
    {91, 0xec21026fd62e0372ull},  {92, 0x0a21baa7cd05957cull},  {93, 0x35998ebd34c79250ull},
    {94, 0x210d77f1bc29562cull},  {95, 0x32149c43bc3e8685ull},  {96, 0x12b100917fcb42cbull},
    {97, 0x4dead48f489011feull},  {98, 0x32c57d2470f9e3d4ull},  {99, 0x8048b77266ca3698ull},
    {100, 0x239a027821fe5dbdull}, {101, 0x231d97a3db64d6dcull}, {102, 0x739a4c6613edc757ull},
    {103, 0xad8dab7bed3368b9ull}, {104, 0x6d646f42c4a0e91full}, {105, 0x8d74f5e9c8fcccd3ull},
    {106, 0xd2a91a711ab11383ull}, {107, 0xd8acbc1bddb0f4a3ull}, {108, 0x5672cda69cc6392dull},
    {109, 0x2f15b3f16156e878ull}, {110, 0xa920a51c172de6c9ull}, {111, 0x749a7128610d2102ull},
    {112, 0x891dd3f2110595c2ull}, {113, 0x33b9a02d9f008bcbull}, {114, 0x4f28ecb42f905e64ull},
    {115, 0x7172a944243ff24cull}, {116, 0xc7aa1650d2e96641ull}, {117, 0x9bab74e2284ac278ull},
    {118, 0x1711aff7525660a6ull}, {119, 0x72dae41b00c87394ull}, {120, 0x4f87685f54a82d35ull},
    {121, 0x3bc6094cc49b2105ull}, {122, 0xfebd5d2a6ea5c5e4ull}, {123, 0xd0c8a47fb24fe665ull},
    {124, 0xfb15bdcbe111bf09ull}, {125, 0xafe6f4a120d04adfull}, {126, 0x074b09d6c207ee68ull},
    {127, 0x1eae106bf6568bf4ull}, {128, 0x7a6a2c9c1af902c3ull}, {129, 0xdff4c9c44ed369c0ull},
    {130, 0x930d1479a0653137ull}, {131, 0x35233703dbc2b15bull}, {132, 0xa7b339525013cfd4ull},
    {133, 0x0815c655a8f50688ull}, {134, 0x5565d09d2f8831deull}, {135, 0x6b51a6a44349ddbbull},
    {136, 0x9687931801d346bdull}, {137, 0xe7401e5cd9923225ull}, {138, 0x69d4a4e1fb726deeull},
    {139, 0x2295c08f11e5f6c5ull}, {140, 0x04aebe9ae0291507ull}, {141, 0x8153a493d1e1f8b7ull},
    {142, 0x08aa70dbeccacc45ull}, {143, 0xc0e5e765e9272b61ull}, {144, 0x8b62b9f7e467edfbull},
    {145, 0xa72a4b2ad9e6ddc4ull}, {146, 0xc6a034c8ea2f0286ull}, {147, 0x576486b313e3097cull},
    {148, 0x099b99998ba4d7d6ull}, {149, 0xd5335ce16cdfd09cull}, {150, 0xb2dab769865bba75ull},
    {151, 0x96ffbe179278240cull}, {152, 0x11a6918873350477ull}, {153, 0xcbe35c8c23e42a6cull},
    {154, 0xaed3061c2add1ce3ull}, {155, 0x930f9aa8b9790d3aull}, {156, 0xebcfd851d4c19227ull},
    {157, 0x96ed528fe34d88d5ull}, {158, 0x140b9ea28ebff810ull}, {159, 0xd277099f51d9490cull},
    {160, 0x75b7bdcacc03a10dull}, {161, 0x1ab403c70f2e4648ull}, {162, 0xfdeb6d9149ac62b6ull},
    {163, 0x08f214ea08052e33ull}, {164, 0x18876930f1d93818ull}, {165, 0x555c981e070e8ca4ull},
    {166, 0x4050d596fa61b8a4ull}, {167, 0x5fc5509ad3e95469ull}, {168, 0x37366e3e3bbbf520ull},
    {169, 0x717b6c3717f98ac4ull}, {170, 0x71d05bffde3b3500ull}, {171, 0x9f5dada6365b81dcull},
    {172, 0x56a05e96a41bf6f3ull}, {173, 0x868359eb43d1fe58ull}, {174, 0xb83e6353ed7caddbull},
    {175, 0xe7b8ce92f5f2c07eull}, {176, 0x8598ae4fb54e5070ull}, {177, 0x7c2c07583aa8af9cull},
    {178, 0x2901c2742d0f99b1ull}, {179, 0xd20b42d78f138190ull}, {180, 0x94f793dcae207354ull},
    {181, 0x0e0eef7b51f14414ull}, {182, 0x59ad7f58721b3a8cull}, {183, 0xbf48fcc8fcb7cc38ull},
    {184, 0xed2759e8b83e8e40ull}, {185, 0x1e7a09bf9b0730a8ull}, {186, 0x403fcc523ada6044ull},
    {187, 0x33a110de9b3e964eull}, {188, 0x6e89375d8e6c8465ull}, {189, 0x8c2f119638bb8e9dull},
    {190, 0x0512c6b9c2dba978ull}, {191, 0x7cf6cdf4caba99d7ull}, {192, 0x74cb2b5834451943ull},
    {193, 0x3c9d91c751d2a637ull}, {194, 0x775475f21f191afaull}, {195, 0x22c2a2ff5274d154ull},
    {196, 0x18e45149c731b107ull}, {197, 0x685904dc8bf44fbcull}, {198, 0x3c8745a5ccb2cd66ull},
    {199, 0x8365dbcab3fea4a4ull}, {200, 0xc75d041f0566360cull}, {201, 0xd4a9b77ab2992c70ull},
    {202, 0xc92e13be407b52e8ull}, {203, 0xc8a3c33408001950ull}, {204, 0x8db943db8446f68bull},
    {205, 0x81da24e30297dc98ull}, {206, 0x8d4e0e8b781e6a45ull}, {207, 0x60be43c1541e45d4ull},
    {208, 0xf612f43437bc9b40ull}, {209, 0xaf844ddcea84f8b8ull}, {210, 0x56a7555719c1ea40ull},
    {211, 0x70f318aa3ee3be2full}, {212, 0x873e4f4739daf105ull}, {213, 0xecefea685aea0365ull},
    {214, 0xe62067bf348ba406ull}, {215, 0x2d77a16dd91a46f0ull}, {216, 0x69e175cc0fca9d4dull},
    {217, 0x5ad5e9204bf8f47cull}, {218, 0x88efb35a3e86edd8ull}, {219, 0x6bfbf292b3d8f3b0ull},
    {220, 0x505e353d395998cdull}, {221, 0x45e67772a2973eb8ull}, {222, 0xbfd20620c223b43eull},
    {223, 0x6504e7f9bc71af6dull}, {224, 0x90cb8b73658969caull}, {225, 0x7223feec1daaca93ull},
    {226, 0x6d1ba6d73939f1bbull}, {227, 0x46062325738100d4ull}, {228, 0x28257ca850e96bfeull},
    {229, 0x208a85bd3e85cad8ull}, {230, 0x72fc299776c619abull}, {231, 0xa7da08ba33155ba0ull},
    {232, 0x2b6d2cd4a8cb0f96ull}, {233, 0xd847bb816ca76e37ull}, {234, 0x586c9f6c09fa7e08ull},
    {235, 0x0ca417e39aa7be08ull}, {236, 0x28fdca3f9afa5e13ull}, {237, 0x1ba67eb6950194ddull},
    {238, 0x01ef84b0c92f33cbull}, {239, 0xfc66528921aab92cull}, {240, 0x3c7d13bf20cd80a8ull},
};

// Full square boards of one side and number of picture kinds, within the arrangement's pass
// bound (boards of fewer kinds, which need more passes than it allows, are dealt otherwise now).
inline constexpr FullBoardDigest kFullBoardDigests[] = {
    {16, 16, 0x9fea56d99f615205ull},
    {32, 32, 0x764ecc253fa02253ull},
};
} // namespace BoardTest
