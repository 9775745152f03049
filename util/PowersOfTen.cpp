/*
 * Produces powers of ten as 128-bit binary significands with a power-of-two exponent, for k from
 * -4984 to 4983. A sparse table holds one power in 28, and a small table of powers of five, built
 * at compile time, fills the gaps. PowerOfTen splits k into a table row and a remainder r,
 * multiplies the row by 5^r and shifts the product until its top bit is set. The factor 2^r goes
 * into the exponent alone, so it costs no precision. Both tables are constants, so calls share no
 * mutable state and may come in any order.
 */
#include "PowersOfTen.h"

namespace sw {

namespace {

// Holds the full product of two 64-bit words, which standard C++ has no integer type for. The
// __extension__ prefix keeps GCC and Clang from warning about the non-standard type in pedantic
// builds.
__extension__ typedef unsigned __int128 Uint128;

// One table row, standing for (high × 2^64 + low) × 2^exponent. The significand is normalized: the
// top bit of high is set, so high is at least 2^63. PowerOfTen relies on that for the bounds of
// its shift. The row for 10^0 shows the scale: high is 2^63, which makes the significand 2^127,
// and the exponent -127 brings it back to 1.
struct CoarsePower {
    std::uint64_t high;
    std::uint64_t low;
    // Weight of the lowest bit of low, not of the leading bit; the leading bit weighs 2^(exponent
    // + 127). For 10^28 that is 2^(-34 + 127) = 2^93, the largest power of two not above 10^28.
    // Neighbouring rows differ by 93 or 94, since 10^28 is slightly more than 2^93.
    int exponent;
};

// Distance in decimal exponents between table rows, and also the number of remainders r. It can't
// be raised without a wider multiplier, because 5^28 no longer fits 64 bits. A smaller step would
// need a recomputed table with more rows to cover the same range.
constexpr int kCoarseStep = 28;
// Row number of the first entry, counted in steps from 10^0, so 10^0 itself sits at index 178.
// Having 10^0 and 10^28 as rows matters for exactness: both are held without rounding, and the
// powers from 10^0 to 10^55 are built from these two.
constexpr int kFirstCoarse = -178;

// 10^(28j) for j = -178 .. 177: the 128-bit significand of each rounded to
// nearest (none is a tie), so its relative error is at most 2^-128; the
// PowersOfTen test recomputes every power exactly. Every other power is one
// of these times an exact 5^r × 2^r with r < 28, since 5^27 is the largest
// power of five below 2^64.
constexpr CoarsePower kCoarse[] = {
    {0xb6536903bf8f2bda, 0x2b55c9e70e00c558, -16684},  // 10^-4984
    {0xb81a1ec0ebf12af1, 0xbad933e1f4e65074, -16591},  // 10^-4956
    {0xb9e5428330737362, 0xbddb2dfde3f8a6e3, -16498},  // 10^-4928
    {0xbbb4df56baf62972, 0x692aa2588216d185, -16405},  // 10^-4900
    {0xbd89006346a9a34d, 0x88227fdfc13ab53e, -16312},  // 10^-4872
    {0xbf61b0ec60c4f5dc, 0x8ee3a73ee750b832, -16219},  // 10^-4844
    {0xc13efc51ade7df64, 0xe05fe4207ca3d508, -16126},  // 10^-4816
    {0xc320ee0f3029bb57, 0xff5733244e3b6baa, -16033},  // 10^-4788
    {0xc50791bd8dd72edb, 0x3c55f3f947fef0e9, -15940},  // 10^-4760
    {0xc6f2f31258e041c6, 0xafde347f46fdb9e0, -15847},  // 10^-4732
    {0xc8e31de056f89c19, 0x0915564d8ab057ee, -15754},  // 10^-4704
    {0xcad81e17ca6ba427, 0x08b7d94af9c24e41, -15661},  // 10^-4676
    {0xccd1ffc6bba63e21, 0x801e38463183fc89, -15568},  // 10^-4648
    {0xced0cf194377f1eb, 0x77707cab526fa3ec, -15475},  // 10^-4620
    {0xd0d49859d60d40a3, 0xcfadf6b2aa7c4f44, -15382},  // 10^-4592
    {0xd2dd67f18ea4f7ba, 0x6819fcbc5dba0576, -15289},  // 10^-4564
    {0xd4eb4a687c0253e8, 0x9e601e707a2c3488, -15196},  // 10^-4536
    {0xd6fe4c65ed9dcaf0, 0x0910b187a046b5a5, -15103},  // 10^-4508
    {0xd9167ab0c1965798, 0xa8edffdccfe4db4c, -15010},  // 10^-4480
    {0xdb33e22fb3652809, 0x9b246c227911db44, -14917},  // 10^-4452
    {0xdd568fe9ab559344, 0xb17cd86e7fcece75, -14824},  // 10^-4424
    {0xdf7e91060ec33f46, 0x5aafdc42ca320902, -14731},  // 10^-4396
    {0xe1abf2cd11206610, 0x1151250681d59706, -14638},  // 10^-4368
    {0xe3dec2a805c62cb4, 0x38b47f50c3e497a0, -14545},  // 10^-4340
    {0xe6170e21b2910457, 0x025a8e1e5dbb41d6, -14452},  // 10^-4312
    {0xe854e2e6a34b1200, 0xc9d524dfdfe4e2d9, -14359},  // 10^-4284
    {0xea984ec57de69f13, 0x66e849253e5da0c2, -14266},  // 10^-4256
    {0xece15faf578a9935, 0x647e32d3c54df9de, -14173},  // 10^-4228
    {0xef3023b80a732d93, 0xf5a7800f23ef67b8, -14080},  // 10^-4200
    {0xf184a9168ca89077, 0x07776b7971f752fe, -13987},  // 10^-4172
    {0xf3defe25478e074a, 0x0e85fc7f4edbd3cb, -13894},  // 10^-4144
    {0xf63f3162704b5070, 0x48fe1d3430b5e548, -13801},  // 10^-4116
    {0xf8a551706112897c, 0x4268a54f70bd28c5, -13708},  // 10^-4088
    {0xfb116d15f344b9b0, 0x953d136b9a19cdb5, -13615},  // 10^-4060
    {0xfd83933eda772c0b, 0x5052e9289f0f2333, -13522},  // 10^-4032
    {0xfffbd2fc005bc986, 0x2c9af917ddc988c9, -13429},  // 10^-4004
    {0x813d1dc1f0c754d6, 0x01b02378a405b421, -13335},  // 10^-3976
    {0x827f6e1975a58a93, 0xec2caa7b143ce01a, -13242},  // 10^-3948
    {0x83c4e245ed051dc1, 0xb782db1fc6aba49b, -13149},  // 10^-3920
    {0x850d821c0c86f175, 0x753f080dab88ee0a, -13056},  // 10^-3892
    {0x86595584116caf3c, 0x4250be2eeba87d15, -12963},  // 10^-3864
    {0x87a86479f14d8ea3, 0x9031fecc0841642e, -12870},  // 10^-3836
    {0x88fab70d8b44952a, 0x3f1f93f1943ca9b6, -12777},  // 10^-3808
    {0x8a505562d9997d8a, 0x268889f30fc7a121, -12684},  // 10^-3780
    {0x8ba947b223e5783e, 0x2c87f18b39478aa3, -12591},  // 10^-3752
    {0x8d05964831b4fa23, 0xed1e8ad53278b982, -12498},  // 10^-3724
    {0x8e6549867da7d11a, 0x4054f5360249ebd1, -12405},  // 10^-3696
    {0x8fc869e36910b987, 0xbdfb5daa8751f12c, -12312},  // 10^-3668
    {0x912effea7015b2c5, 0xc1187fa0c18adbbe, -12219},  // 10^-3640
    {0x9299143c5e525385, 0x772ced20f3be4934, -12126},  // 10^-3612
    {0x9406af8f83fd6265, 0x4b4de34e0ebc3e06, -12033},  // 10^-3584
    {0x9577daafeb92fa15, 0x8e08f0978ac01650, -11940},  // 10^-3556
    {0x96ec9e7f9004839b, 0xac73f0226eff5ea1, -11847},  // 10^-3528
    {0x986503f6936fd47b, 0xae686cf29a7b688d, -11754},  // 10^-3500
    {0x99e11423765ec1d0, 0x2184706ea46a4c38, -11661},  // 10^-3472
    {0x9b60d82b4f907ca1, 0x202c9c950e81f6f2, -11568},  // 10^-3444
    {0x9ce4594a044e0f1b, 0xddadb80577b906be, -11475},  // 10^-3416
    {0x9e6ba0d2814b55a5, 0x1f2a6e9ba997d195, -11382},  // 10^-3388
    {0x9ff6b82ef415d222, 0x60dbd8aa443b560f, -11289},  // 10^-3360
    {0xa185a8e10512bb3f, 0x2d22a5f73de44d43, -11196},  // 10^-3332
    {0xa3187c82120dace6, 0x7401c6f091f87727, -11103},  // 10^-3304
    {0xa4af3cc3695962a2, 0x9314c38af248cead, -11010},  // 10^-3276
    {0xa649f36e8583e81a, 0x4d5b32f713d7f477, -10917},  // 10^-3248
    {0xa7e8aa65499faf6d, 0x44ed06a6c73283f2, -10824},  // 10^-3220
    {0xa98b6ba23e2300c7, 0xb4b39dd9ddb8d317, -10731},  // 10^-3192
    {0xab324138ce5f3a23, 0x43ab66aa259bb141, -10638},  // 10^-3164
    {0xacdd3555869159d1, 0xec41c1793d69d0d1, -10545},  // 10^-3136
    {0xae8c523e528d5220, 0x2f9b11c68554e06e, -10452},  // 10^-3108
    {0xb03fa252bd05a815, 0x3ca5a7540d9d56c9, -10359},  // 10^-3080
    {0xb1f7300c2f70e31a, 0x6cc8610fe1204db6, -10266},  // 10^-3052
    {0xb3b305fe328e571f, 0x92e1bc1fbb33f18d, -10173},  // 10^-3024
    {0xb5732ed6af8bd6a7, 0x2c9155c7f2f76a10, -10080},  // 10^-2996
    {0xb737b55e31cdde04, 0xa908fd4a88728b6b, -9987},  // 10^-2968
    {0xb900a478295bccff, 0xc3bc70daed20545e, -9894},  // 10^-2940
    {0xbace07232df1c802, 0x7c4c65d15c614c56, -9801},  // 10^-2912
    {0xbc9fe87942b9ddf3, 0x984b360db52f4727, -9708},  // 10^-2884
    {0xbe7653b01aae13e5, 0xef84cc99cb4c5d18, -9615},  // 10^-2856
    {0xc05154195da4fbd5, 0x2112bef1b26149fe, -9522},  // 10^-2828
    {0xc230f522ee0a7fc2, 0xcfc147ade4843a24, -9429},  // 10^-2800
    {0xc41542572f468eac, 0x4068e186399dc436, -9336},  // 10^-2772
    {0xc5fe475d4cd35cff, 0x4668677d5f46c29c, -9243},  // 10^-2744
    {0xc7ec0ff98204ee6e, 0xeb22603aa63048da, -9150},  // 10^-2716
    {0xc9dea80d6283a34c, 0x474b3cb1fe1d6a80, -9057},  // 10^-2688
    {0xcbd61b98237b87d6, 0xb23c80cfbe16abc0, -8964},  // 10^-2660
    {0xcdd276b6e582284f, 0xd6ea3b733029ef0c, -8871},  // 10^-2632
    {0xcfd3c5a4ff34b104, 0x824f4075b7d3949b, -8778},  // 10^-2604
    {0xd1da14bc489025ea, 0x3736730a9e47fef9, -8685},  // 10^-2576
    {0xd3e57075670581eb, 0xda84beac12680510, -8592},  // 10^-2548
    {0xd5f5e5681a4b9285, 0x3d24e68dc1027247, -8499},  // 10^-2520
    {0xd80b804b89f068de, 0x014da5d423752d8b, -8406},  // 10^-2492
    {0xda264df693ac3e30, 0x742ab8f3864562c9, -8313},  // 10^-2464
    {0xdc465b601a77adf0, 0x8f5f77dfdc869ac6, -8220},  // 10^-2436
    {0xde6bb59f56672cda, 0x8c119f3680212414, -8127},  // 10^-2408
    {0xe09669ec254da8cf, 0x60203bcbc6354d53, -8034},  // 10^-2380
    {0xe2c6859f5c284230, 0x43190b523f872b9d, -7941},  // 10^-2352
    {0xe4fc163319551441, 0x10eaa1481b149e5b, -7848},  // 10^-2324
    {0xe7372943179706fc, 0x2a0969bf88679396, -7755},  // 10^-2296
    {0xe977cc8d01e8a9b1, 0x69d9c1f7d0b33e4a, -7662},  // 10^-2268
    {0xebbe0df0c8201ac5, 0x131565be33dda91a, -7569},  // 10^-2240
    {0xee09fb70f46605eb, 0x453dbea8ff260ac3, -7476},  // 10^-2212
    {0xf05ba3330181c750, 0xccfb1cc2ef1f44df, -7383},  // 10^-2184
    {0xf2b3137fb1fcc743, 0x0ad3b225cc56a181, -7290},  // 10^-2156
    {0xf5105ac3681f2716, 0x5f8385b3a882ff4c, -7197},  // 10^-2128
    {0xf773878e7ec7dd45, 0x2b566ef4caf507b1, -7104},  // 10^-2100
    {0xf9dca895a3226409, 0x166c15f456786c27, -7011},  // 10^-2072
    {0xfc4bccb22f3c2305, 0x2b49c17cf287a651, -6918},  // 10^-2044
    {0xfec102e2857bc1f9, 0x6c656c3b1f2c9d92, -6825},  // 10^-2016
    {0x809e2d25367e4bf4, 0x0cc90239661bb26f, -6731},  // 10^-1988
    {0x81def119b76837c8, 0xfa70b9a2ca60b004, -6638},  // 10^-1960
    {0x8322d5069a14efdc, 0xd0be910fa323527d, -6545},  // 10^-1932
    {0x8469e0b6f2b8bd9b, 0x6a22490e8e9ec98c, -6452},  // 10^-1904
    {0x85b41c0945241144, 0x5015e086841d2c29, -6359},  // 10^-1876
    {0x87018eefb53c6325, 0x69138459b0fa72d4, -6266},  // 10^-1848
    {0x8852417037edf7da, 0x9a8a962eda71e86d, -6173},  // 10^-1820
    {0x89a63ba4c497b50e, 0x6c83ad1260ff20f5, -6080},  // 10^-1792
    {0x8afd85bb86f23727, 0x9f2bbad927b779d2, -5987},  // 10^-1764
    {0x8c5827f711735b46, 0xd82ef2860273de8e, -5894},  // 10^-1736
    {0x8db62aae902f73f6, 0x28e92e707150bc1e, -5801},  // 10^-1708
    {0x8f17964dfc3961f2, 0x416d7f9ab1e67580, -5708},  // 10^-1680
    {0x907c73564f82cd82, 0xc1e15a2c8ff4df56, -5615},  // 10^-1652
    {0x91e4ca5db93dbfec, 0x56700866b85d57ff, -5522},  // 10^-1624
    {0x9350a40fd2c0dfa4, 0x352e1fc6a1aada9a, -5429},  // 10^-1596
    {0x94c0092dd4ef9511, 0x43cf71d5c4fd7868, -5336},  // 10^-1568
    {0x9633028ece2760d3, 0xb070fbde944761c1, -5243},  // 10^-1540
    {0x97a9991fd8b3afc0, 0x387898a6e22f821c, -5150},  // 10^-1512
    {0x9923d5e451c97bf8, 0xc66b5979a2ce2ef6, -5057},  // 10^-1484
    {0x9aa1c1f6110c0dd0, 0x8f8857e875e7774f, -4964},  // 10^-1456
    {0x9c236685a09c3276, 0x801125c857604ca6, -4871},  // 10^-1428
    {0x9da8ccda75b341b5, 0xa5c58d5f91a476d8, -4778},  // 10^-1400
    {0x9f31fe5329cb4f78, 0x77bb986469851f56, -4685},  // 10^-1372
    {0xa0bf0465b455e921, 0x6e1f7f1642ebaac8, -4592},  // 10^-1344
    {0xa24fe89fa502c239, 0x68758cbf71b19436, -4499},  // 10^-1316
    {0xa3e4b4a65e97b76a, 0xfad2be1679765f27, -4406},  // 10^-1288
    {0xa57d7237525b9240, 0xf77d1a9ff40226f3, -4313},  // 10^-1260
    {0xa71a2b283c14fba6, 0x800cfab80c4e2eb1, -4220},  // 10^-1232
    {0xa8bae9675e9f0eb7, 0xad3cb74fd4cac6df, -4127},  // 10^-1204
    {0xaa5fb6fbc115010b, 0x850b0c5976b21028, -4034},  // 10^-1176
    {0xac089e056c965942, 0x99daeeede2e0eb1c, -3941},  // 10^-1148
    {0xadb5a8bdaaa53051, 0x61363686961a41e5, -3848},  // 10^-1120
    {0xaf66e177441ffdb2, 0x2c638fcbb822f998, -3755},  // 10^-1092
    {0xb11c529ec0d87268, 0xc6f075c4b81fc72d, -3662},  // 10^-1064
    {0xb2d606baa7c8ea89, 0x2eb30a609088263e, -3569},  // 10^-1036
    {0xb494086bbfea00c3, 0xb4e4be5b6455ef96, -3476},  // 10^-1008
    {0xb656626d51a9d353, 0x384efd538d690c57, -3383},  // 10^-980
    {0xb81d1f9569068d8e, 0x24d256c540a50309, -3290},  // 10^-952
    {0xb9e84ad5184dcd48, 0x94cde1ba3cfca943, -3197},  // 10^-924
    {0xbbb7ef38bb827f2d, 0x6d4aa5b50bb5dc0d, -3104},  // 10^-896
    {0xbd8c17e83c6ad135, 0xaebcc797b23b9bb6, -3011},  // 10^-868
    {0xbf64d0275747de70, 0x925624c0d7d93317, -2918},  // 10^-840
    {0xc1422355e038bb64, 0x8035810006a8cfb7, -2825},  // 10^-812
    {0xc3241cf0094a8e70, 0x8e5a2e5116baf191, -2732},  // 10^-784
    {0xc50ac88ea93763c0, 0x249494d1bf7c86ec, -2639},  // 10^-756
    {0xc6f631e782d57096, 0xb0560c246f90e9e8, -2546},  // 10^-728
    {0xc8e664cd8d387df8, 0x1e2bd23627c69802, -2453},  // 10^-700
    {0xcadb6d313c8736fc, 0x2ffff1289a804c5b, -2360},  // 10^-672
    {0xccd55720cb861b6e, 0xd95729515330f114, -2267},  // 10^-644
    {0xced42ec885d9dbbe, 0xa855e127113c887c, -2174},  // 10^-616
    {0xd0d800731302e7a4, 0x064b9e215703f180, -2081},  // 10^-588
    {0xd2e0d889c213fd60, 0xe00bad8dfc0d8c8e, -1988},  // 10^-560
    {0xd4eec394d6258bf8, 0x28e54542d9b56dc9, -1895},  // 10^-532
    {0xd701ce3bd387bf47, 0xc654d07271e6c3a0, -1802},  // 10^-504
    {0xd91a0545cdb51185, 0xe287c2ad77ead648, -1709},  // 10^-476
    {0xdb377599b6074244, 0x84c663cee6b86e7c, -1616},  // 10^-448
    {0xdd5a2c3eab3097cb, 0xbd54467eec6dd2bb, -1523},  // 10^-420
    {0xdf82365c497b5453, 0xcb285ceb2fed040e, -1430},  // 10^-392
    {0xe1afa13afbd14d6d, 0x82189c09a3a1ec21, -1337},  // 10^-364
    {0xe3e27a444d8d98b7, 0xfd1b1b2308169b25, -1244},  // 10^-336
    {0xe61acf033d1a45df, 0x6fb92487298e33be, -1151},  // 10^-308
    {0xe858ad248f5c22c9, 0xd1b3400f8f9cff69, -1058},  // 10^-280
    {0xea9c227723ee8bcb, 0x465e15a979c1cadc, -965},  // 10^-252
    {0xece53cec4a314ebd, 0xa4f8bf5635246428, -872},  // 10^-224
    {0xef340a98172aace4, 0x86fb897116c87c35, -779},  // 10^-196
    {0xf18899b1bc3f8ca1, 0xdc44e6c3cb279ac2, -686},  // 10^-168
    {0xf3e2f893dec3f126, 0x5a89dba3c3efccfb, -593},  // 10^-140
    {0xf64335bcf065d37d, 0x4d4617b5ff4a16d6, -500},  // 10^-112
    {0xf8a95fcf88747d94, 0x75a44c6397ce912a, -407},  // 10^-84
    {0xfb158592be068d2e, 0xeed6e2f0f0d56713, -314},  // 10^-56
    {0xfd87b5f28300ca0d, 0x8bca9d6e188853fc, -221},  // 10^-28
    {0x8000000000000000, 0x0000000000000000, -127},  // 10^0
    {0x813f3978f8940984, 0x4000000000000000, -34},  // 10^28
    {0x82818f1281ed449f, 0xbff8f10e7a8921a4, 59},  // 10^56
    {0x83c7088e1aab65db, 0x792667c6da79e0fa, 152},  // 10^84
    {0x850fadc09923329e, 0x03e2cf6bc604ddb0, 245},  // 10^112
    {0x865b86925b9bc5c2, 0x0b8a2392ba45a9b2, 338},  // 10^140
    {0x87aa9aff79042286, 0x90fb44d2f05d0843, 431},  // 10^168
    {0x88fcf317f22241e2, 0x441fece3bdf81f03, 524},  // 10^196
    {0x8a5296ffe33cc92f, 0x82bd6b70d99aaa70, 617},  // 10^224
    {0x8bab8eefb6409c1a, 0x1ad089b6c2f7548e, 710},  // 10^252
    {0x8d07e33455637eb2, 0xdb0b487b6423e1e8, 803},  // 10^280
    {0x8e679c2f5e44ff8f, 0x570f09eaa7ea7648, 896},  // 10^308
    {0x8fcac257558ee4e6, 0x213a4f0aa5e8a7b2, 989},  // 10^336
    {0x91315e37db165aa9, 0x2c0de8dd3d020c0c, 1082},  // 10^364
    {0x929b7871de7f22b9, 0x1c306f5d1b0b5fdf, 1175},  // 10^392
    {0x940919bbd4620b6d, 0x250535bcc387778f, 1268},  // 10^420
    {0x957a4ae1ebf7f3d3, 0xa7ea9c8838ce9437, 1361},  // 10^448
    {0x96ef14c6454aa840, 0x4cf76e8df8d89498, 1454},  // 10^476
    {0x9867806127ece4f4, 0xbf1d49cacccd5e68, 1547},  // 10^504
    {0x99e396c13a3acff1, 0xb0c5560a402ac0b3, 1640},  // 10^532
    {0x9b63610bb9243e46, 0x655494c5c95d77f2, 1733},  // 10^560
    {0x9ce6e87cb0821c85, 0xc3bfbae0f3e130e3, 1826},  // 10^588
    {0x9e6e366733f85561, 0x02e008393fd60b56, 1919},  // 10^616
    {0x9ff95435986594c9, 0x6632249f8a06c2c7, 2012},  // 10^644
    {0xa1884b69ade24964, 0x55e04dba4b3bd4de, 2105},  // 10^672
    {0xa31b259cfa50498f, 0x7478a3cbba44ec49, 2198},  // 10^700
    {0xa4b1ec80f47c84ad, 0x44b222741eb1ebbf, 2291},  // 10^728
    {0xa64ca9df3fd42cf6, 0x8f96bee42fda4243, 2384},  // 10^756
    {0xa7eb6799e8aec999, 0x1cf4a5c3bc09fa6f, 2477},  // 10^784
    {0xa98e2faba12ea481, 0x8af70b7be4ecb751, 2570},  // 10^812
    {0xab350c27feb90acc, 0x3c4a575151b294dd, 2663},  // 10^840
    {0xace0073bb807da80, 0x8480950470d805ee, 2756},  // 10^868
    {0xae8f2b2ce3d5dbe9, 0x870a8d87239d8f35, 2849},  // 10^896
    {0xb042825b38276899, 0xbcc0502652e7e71e, 2942},  // 10^924
    {0xb1fa17404a30e5e8, 0xdd929f09c3eff5ad, 3035},  // 10^952
    {0xb3b5f46fcedc9c88, 0x16c0208e3cc9e874, 3128},  // 10^980
    {0xb5762497dbf17a9e, 0x1931b583a9431d7e, 3221},  // 10^1008
    {0xb73ab28129dc51bb, 0xbf0f83fb9a0d7ed8, 3314},  // 10^1036
    {0xb903a90f561d25e2, 0xe30db03e0f8dd286, 3407},  // 10^1064
    {0xbad11341265a26cb, 0x9f7165ae2b921943, 3500},  // 10^1092
    {0xbca2fc30cc19f090, 0x9eb5cb19647508c5, 3593},  // 10^1120
    {0xbe796f142926b4f1, 0x8c9281465b0c0f44, 3686},  // 10^1148
    {0xc054773d149bf26b, 0x24bd4c00042ad125, 3779},  // 10^1176
    {0xc2342019a0a0627e, 0xee1f4ea0cec13422, 3872},  // 10^1204
    {0xc418753460cdcca9, 0x7ea30dbd7ea479e3, 3965},  // 10^1232
    {0xc6018234b1486fb5, 0x46c1734e983d9305, 4058},  // 10^1260
    {0xc7ef52defe87b751, 0x764f4cf916b4dece, 4151},  // 10^1288
    {0xc9e1f3150dd1f818, 0xa7c8570e77a19e03, 4244},  // 10^1316
    {0xcbd96ed6466cf081, 0xbeb7fbdc1cbe8b37, 4337},  // 10^1344
    {0xcdd5d23ffb84d18e, 0xe373203b69f2eb6a, 4430},  // 10^1372
    {0xcfd7298db6cb9672, 0xdce472c619aa3f63, 4523},  // 10^1400
    {0xd1dd811983d276d4, 0x53c35ad3235d128d, 4616},  // 10^1428
    {0xd3e8e55c3c1f43d0, 0xe47defc14a406e50, 4709},  // 10^1456
    {0xd5f962edd3ff8467, 0x69fd88c48e1ac6b2, 4802},  // 10^1484
    {0xd80f0685a81b2a81, 0xb7157c60a24a056a, 4895},  // 10^1512
    {0xda29dcfacbc8be72, 0x22fc05be6269f879, 4988},  // 10^1540
    {0xdc49f3445824e360, 0xfb0b98f6bbc4f0cc, 5081},  // 10^1568
    {0xde6f5679bbef1bd9, 0x35e3a416f04ca9ab, 5174},  // 10^1596
    {0xe09a13d30c2dba62, 0xc6c6c1764e047e15, 5267},  // 10^1624
    {0xe2ca38a9559aeee3, 0xc905de537f07ec9c, 5360},  // 10^1652
    {0xe4ffd276eedce658, 0x87e8dcfc09dbc33b, 5453},  // 10^1680
    {0xe73aeed7cb8af755, 0x45a4713b13d24707, 5546},  // 10^1708
    {0xe97b9b89d001dab3, 0xb1a3642a8da3cf50, 5639},  // 10^1736
    {0xebc1e66d2608f4c9, 0x5a1b25540eb6b8ab, 5732},  // 10^1764
    {0xee0ddd84924ab88c, 0x2d4070f33b21ab7c, 5825},  // 10^1792
    {0xf05f8ef5caa2331e, 0x727544d538f3f31f, 5918},  // 10^1820
    {0xf2b70909cd3fd35c, 0xa2bf0c63a814e04f, 6011},  // 10^1848
    {0xf5145a2d38a78635, 0x51528e351ace7c2c, 6104},  // 10^1876
    {0xf77790f0a48a45ce, 0x08f13995cf9c2748, 6197},  // 10^1904
    {0xf9e0bc08fb7d3ebf, 0xc167073ac21593d6, 6290},  // 10^1932
    {0xfc4fea4fd590b40a, 0x7a37993eb21444fb, 6383},  // 10^1960
    {0xfec52ac3d3c8cfc1, 0xbd4c24b2c0457431, 6476},  // 10^1988
    {0x80a046447e3d49f1, 0xb7b1ada9cdeba84e, 6570},  // 10^2016
    {0x81e10f748c479223, 0xc2ce91a881edd192, 6663},  // 10^2044
    {0x8324f8aa08d7d411, 0x0cc6866c5d69b2cc, 6756},  // 10^2072
    {0x846c09b028ae0395, 0x04f609974dd3ffe9, 6849},  // 10^2100
    {0x85b64a659077660e, 0x7fe2b4308dcbf1a4, 6942},  // 10^2128
    {0x8703c2bc85483e07, 0x38d0ef9ab8a8f2c9, 7035},  // 10^2156
    {0x88547abb1d8e5bd9, 0x1d73ef3eaac3c964, 7128},  // 10^2184
    {0x89a87a7b727dc0d2, 0x5c7015cd0e51679a, 7221},  // 10^2212
    {0x8affca2bd1f88549, 0x1e34291b1ef566c7, 7314},  // 10^2240
    {0x8c5a720ef0f33507, 0x11c0b3bacd7601b3, 7407},  // 10^2268
    {0x8db87a7c1e56d873, 0x9e9383d73d486882, 7500},  // 10^2296
    {0x8f19ebdf7661e3e9, 0xac89bfa5e79484a7, 7593},  // 10^2324
    {0x907eceba168949b3, 0x9cc5ee51962c011a, 7686},  // 10^2352
    {0x91e72ba251daee3d, 0x564f722fcaa40dd4, 7779},  // 10^2380
    {0x93530b43e5e2c129, 0x413407cfeeac9744, 7872},  // 10^2408
    {0x94c276603013c119, 0xc69f0b71ef89019f, 7965},  // 10^2436
    {0x963575ce63b6332d, 0x7efa7d29c44e11b7, 8058},  // 10^2464
    {0x97ac127bc05c5a60, 0xb450373470f0746b, 8151},  // 10^2492
    {0x9926556bc8defe43, 0x5a848859645d1c70, 8244},  // 10^2520
    {0x9aa447b87ae313b7, 0x2c95a08e49a4c15b, 8337},  // 10^2548
    {0x9c25f29286e9ddb6, 0x51edea897b34601f, 8430},  // 10^2576
    {0x9dab5f4188ecdf77, 0xdd5daebb2f169c8b, 8523},  // 10^2604
    {0x9f3497244186fca4, 0xb50008d92529e91f, 8616},  // 10^2632
    {0xa0c1a3b0cfac27b5, 0x13e15517552a7bc8, 8709},  // 10^2660
    {0xa2528e74eaf101fc, 0xf09e780bcc8238d9, 8802},  // 10^2688
    {0xa3e761161e63d464, 0x3c85a6192ebf4818, 8895},  // 10^2716
    {0xa580255203f84b47, 0x3a5828869701a166, 8988},  // 10^2744
    {0xa71ce4fe80876383, 0x3033d77325daf288, 9081},  // 10^2772
    {0xa8bdaa0a0064fa44, 0x8b231a70eb5444ce, 9174},  // 10^2800
    {0xaa627e7bb48c74c5, 0x4251ff2792301ce6, 9267},  // 10^2828
    {0xac0b6c73d065f8cc, 0xfa1bde1f473556a5, 9360},  // 10^2856
    {0xadb87e2bc825b270, 0x2a73f1628aa4208f, 9453},  // 10^2884
    {0xaf69bdf68fc6a740, 0x7730e00421da4d55, 9546},  // 10^2912
    {0xb11f3640daa29ade, 0x9254aa6fbbb55f5c, 9639},  // 10^2940
    {0xb2d8f1915ba88ca5, 0x7f959cb702329d14, 9732},  // 10^2968
    {0xb496fa89063359f7, 0xfc797c10226cda5b, 9825},  // 10^2996
    {0xb6595be34f821493, 0x40c3a071220f5568, 9918},  // 10^3024
    {0xb820207670d3a02e, 0x57854716b3f18898, 10011},  // 10^3052
    {0xb9eb5333aa272e9b, 0x11c48d02b8326bd4, 10104},  // 10^3080
    {0xbbbaff2785a33595, 0x209d5496b884cd00, 10197},  // 10^3108
    {0xbd8f2f7a1ba47d6d, 0x566765461bd2f61c, 10290},  // 10^3136
    {0xbf67ef6f5776ebca, 0x7d7acebf8aadfb4b, 10383},  // 10^3164
    {0xc1454a673cb9b1ce, 0xb889018e4f6e9a52, 10476},  // 10^3192
    {0xc3274bde2d708910, 0x1556481f9c26f53d, 10569},  // 10^3220
    {0xc50dff6d30c3aefc, 0xf85333a94848659f, 10662},  // 10^3248
    {0xc6f970ca3a705279, 0x67ce61ccfd48c510, 10755},  // 10^3276
    {0xc8e9abc872eb2bc1, 0x1a1aeae7cf8a9d3e, 10848},  // 10^3304
    {0xcadebc588036fae3, 0x9d3d9605b201eb8a, 10941},  // 10^3332
    {0xccd8ae88cf70ad84, 0x12e29f09d906160a, 11034},  // 10^3360
    {0xced78e85df12f0e4, 0xeb3149759843e989, 11127},  // 10^3388
    {0xd0db689a89f2f9b1, 0xdf7601457ca20b36, 11220},  // 10^3416
    {0xd2e4493052f84f6f, 0x45beebb8a6b94a98, 11313},  // 10^3444
    {0xd4f23ccfb1916df5, 0xcbdcd02f23cc7690, 11406},  // 10^3472
    {0xd70550205ee713ec, 0xd67aeffbfcacc7b9, 11499},  // 10^3500
    {0xd91d8fe9a3d019cc, 0x44289dd21b589d7b, 11592},  // 10^3528
    {0xdb3b0912a787b190, 0x4881d9e963e4ce8f, 11685},  // 10^3556
    {0xdd5dc8a2bf27f3f7, 0x95aa118ec1d08318, 11778},  // 10^3584
    {0xdf85dbc1bdeaa4dd, 0x36d5b4a1a7071960, 11871},  // 10^3612
    {0xe1b34fb846321d04, 0x72c4d2cad73b0a7b, 11964},  // 10^3640
    {0xe3e631f01b5c4c7d, 0xe6331d95a376b8c8, 12057},  // 10^3668
    {0xe61e8ff47461cda9, 0xe20a88f1134f906d, 12150},  // 10^3696
    {0xe85c77724f4305c5, 0x158950ef08de22bf, 12243},  // 10^3724
    {0xea9ff638c54554e1, 0xc7c91d5c341ed39e, 12336},  // 10^3752
    {0xece91a3960025c31, 0x7cb5735c85c60ad7, 12429},  // 10^3780
    {0xef37f1886f4b6690, 0xf659ede2159a45ed, 12522},  // 10^3808
    {0xf18c8a5d5fe30463, 0x33a802cdaed28cf4, 12615},  // 10^3836
    {0xf3e6f313130ef0ef, 0x78d946bab954b82f, 12708},  // 10^3864
    {0xf6473a2837045caa, 0xb325712dd8c98917, 12801},  // 10^3892
    {0xf8ad6e3fa030bd15, 0xc9b1474d8f89c26a, 12894},  // 10^3920
    {0xfb199e20a3614828, 0xc8c37010926872b0, 12987},  // 10^3948
    {0xfd8bd8b770cb469e, 0x6b1d2745340e7b15, 13080},  // 10^3976
    {0x8002168ab7fbb6ee, 0x3c67b6bbb284e49e, 13174},  // 10^4004
    {0x81415538ce493bd5, 0xf22e502fcdd4bca2, 13267},  // 10^4032
    {0x8283b014721299bb, 0xd00832554d9149c7, 13360},  // 10^4060
    {0x83c92edf425b292d, 0x7c1735fc3b813c8d, 13453},  // 10^4088
    {0x8511d96e362c1a73, 0xfa9d4d41a7042941, 13546},  // 10^4116
    {0x865db7a9ccd2839e, 0x0367500a8e9a1790, 13639},  // 10^4144
    {0x87acd18e3e95beda, 0x8f1672ec7d776c86, 13732},  // 10^4172
    {0x88ff2f2bade74531, 0xc9ac50475e25293a, 13825},  // 10^4200
    {0x8a54d8a6590d3496, 0xe9cc6e8725ec5d92, 13918},  // 10^4228
    {0x8badd636cc48b341, 0x0879b2e5f6ee8b1d, 14011},  // 10^4256
    {0x8d0a302a14796534, 0x0ddc924865236fc7, 14104},  // 10^4284
    {0x8e69eee1f23f2be5, 0x2f33c652bd12fab8, 14197},  // 10^4312
    {0x8fcd1ad50d9b6af0, 0x62fe50ce55eed183, 14290},  // 10^4340
    {0x9133bc8f2a130fe5, 0xad6a6308a8e8b557, 14383},  // 10^4368
    {0x929ddcb15b529e4e, 0x4b07b86f1db31284, 14476},  // 10^4396
    {0x940b83f23a55842a, 0x9dbaa465efe141a1, 14569},  // 10^4424
    {0x957cbb1e1b11fe52, 0x6b3c9c8f4da2a4d8, 14662},  // 10^4452
    {0x96f18b1742aad751, 0x888c9ab2fc5b3437, 14755},  // 10^4480
    {0x9869fcd61e284e93, 0x8e33034a7a9e5d56, 14848},  // 10^4508
    {0x99e6196979b978f1, 0xba00864671d10540, 14941},  // 10^4536
    {0x9b65e9f6b87f6efe, 0xc7fddfd9302c767d, 15034},  // 10^4564
    {0x9ce977ba0ce3a0bd, 0x61d59d402aae4fea, 15127},  // 10^4592
    {0x9e70cc06b17aa9c6, 0xde85adfe03e691b6, 15220},  // 10^4620
    {0x9ffbf04722750449, 0x803c1cd864033781, 15313},  // 10^4648
    {0xa18aedfd579efcaf, 0x40bbc431f624b546, 15406},  // 10^4676
    {0xa31dcec2fef14b30, 0xa28a151725a55e11, 15499},  // 10^4704
    {0xa4b49c49b7b3bc11, 0xfbb16e441eec585b, 15592},  // 10^4732
    {0xa64f605b4e3352cd, 0x5b8452af2302fe14, 15685},  // 10^4760
    {0xa7ee24d9f80d57f7, 0x9d2acf5772f77020, 15778},  // 10^4788
    {0xa990f3c09110c544, 0x82b84cabc828bf94, 15871},  // 10^4816
    {0xab37d722d8b786ab, 0xee2722ad5f60d16f, 15964},  // 10^4844
    {0xace2d92db0390b59, 0x8d29dd5122e4278d, 16057},  // 10^4872
    {0xae9204275937a4c0, 0xa8c91282e5af94eb, 16150},  // 10^4900
    {0xb045626fb50a35e7, 0x58f8fde02c03a6c7, 16243},  // 10^4928
    {0xb1fcfe8084a3b8bf, 0x35a5744effe56f34, 16336},  // 10^4956
};

// The array takes its size from its initializer, so a dropped or doubled row would compile and
// shift the rows after it to the wrong power. This count catches that. It can't catch a mistyped
// digit or two swapped rows.
static_assert(sizeof kCoarse / sizeof kCoarse[0] == 356);
// Ties the first row to the lower bound that PowerOfTen subtracts: -178 × 28 = -4984. If the two
// drifted apart, index 0 would no longer mean 10^-4984 and each result would be off by a power of
// ten.
static_assert(kFirstCoarse * kCoarseStep == kMinPowerOfTen);
// The last row, 10^4956, also serves the 27 powers after it, so the range ends at (-178 + 356) ×
// 28 - 1 = 4983. Together the two bounds reach past both ends of the 80-bit extended format, whose
// largest value is about 1.2 × 10^4932 and whose smallest denormal is about 3.6 × 10^-4951.
static_assert((kFirstCoarse + 356) * kCoarseStep - 1 == kMaxPowerOfTen);

// Wraps the array in a struct because a C++ function can't return a bare array, and MakeFivePowers
// has to return the finished table by value.
struct FivePowers {
    // Indexed by the remainder r, so value[r] is 5^r. The entries are exact; the largest, 5^27,
    // takes 63 bits, which leaves the top bit of the word clear.
    std::uint64_t value[kCoarseStep];
};

// Fills the table by repeated multiplication. Because the result initializes a constexpr variable,
// the compiler runs this loop, and the table is ready before any start-up code could call
// PowerOfTen.
constexpr FivePowers MakeFivePowers() {
    // The braces zero the array first. Before C++20 a constexpr function may not declare a
    // variable without initializing it, even when the loop goes on to set each element.
    FivePowers powers{};
    std::uint64_t p = 1;
    // The store comes before the multiplication, so value[0] is 1 and value[27] is 5^27. The step
    // after the last store still computes 5^28, which exceeds 64 bits and wraps; that value is
    // never stored. The wrap is allowed only because p is unsigned: signed overflow would make the
    // constant expression ill-formed.
    for (int r = 0; r < kCoarseStep; ++r, p *= 5) powers.value[r] = p;
    return powers;
}

// 5^0 .. 5^27.
constexpr FivePowers kFivePowers = MakeFivePowers();

}  // namespace

// Returns 10^k as a significand with its top bit set and a binary exponent, in the same scale as
// the table rows. It writes 10^k as 10^(28j') × 5^r × 2^r, where j' is the row counted from 10^0,
// and needs one 128 by 64 bit multiplication at most. Requires k within kMinPowerOfTen ..
// kMaxPowerOfTen; k is not checked here, and a value outside would index beyond the table.
WidePower PowerOfTen(int k) {
    // Subtracting the minimum first keeps the dividend non-negative, so the truncating division
    // rounds down. For k = -1 this gives 4983 / 28 = 177, the row of 10^-28, with remainder 27.
    // Dividing k itself would give row 0 from the origin and remainder -1, which has no entry in
    // the table of fives.
    const int j = (k - kMinPowerOfTen) / kCoarseStep;
    const int r = (k - kMinPowerOfTen) % kCoarseStep;
    // With k in range, j runs from 0 to 355. For k = 4983 it is 9967 / 28 = 355 with remainder 27,
    // the last row and the last power of five.
    const CoarsePower& c = kCoarse[j];
    WidePower p;
    // Trailing zero bits aside, 10^k has the significant bits of 5^k, so it fits 128 bits exactly
    // while 5^k does. 5^55 takes 128 bits and 5^56 takes 131, hence the limit of 55. Negative
    // powers have no finite binary expansion and are never exact. The flag depends on k alone, so
    // it is set before the two return paths part.
    p.exact = k >= 0 && k <= 55;
    // A row that is itself the wanted power is returned as stored, with its rounding to nearest
    // intact. The shortcut is also required: with r = 0 the multiplier would be 1, top would be 0,
    // and __builtin_clzll is undefined for 0.
    if (r == 0) {
        p.high = c.high;
        p.low = c.low;
        p.exponent = c.exponent;
        return p;
    }
    // The 192-bit product with 5^r, cut to its top 128 bits: truncation adds
    // less than 2^-127 to the error, and nothing for the exact powers.
    const std::uint64_t five = kFivePowers.value[r];
    // Long multiplication with 64-bit digits, low word first. Its upper half is the carry into the
    // next product. For k = 30 the row is 10^28 and five is 25: 0x4000000000000000 × 25 leaves a
    // carry of 6 and a bottom word of 0x4000000000000000.
    const Uint128 low = static_cast<Uint128>(c.low) * five;
    // The sum can't overflow 128 bits: even with both factors at 2^64 - 1, the product plus a
    // 64-bit carry comes to less than 2^128. Without the cast to 128 bits, the product would be
    // cut to its low 64 bits before the carry was added.
    const Uint128 mid = static_cast<Uint128>(c.high) * five + static_cast<std::uint64_t>(low >> 64);
    // The product is now top × 2^128 + middle × 2^64 + bottom. Only the upper half of mid belongs
    // to top; the upper half of low is already inside mid, so it must not be counted again.
    const auto top = static_cast<std::uint64_t>(mid >> 64);
    const auto middle = static_cast<std::uint64_t>(mid);
    const auto bottom = static_cast<std::uint64_t>(low);
    // The coarse significand fills 128 bits, so top lies in [2, 5^r) and the
    // shift in [1, 62].
    const int shift = __builtin_clzll(top);
    // Moves the leading one of top to bit 63 and fills the gap from middle. Both shift counts stay
    // between 1 and 63, which matters because shifting a 64-bit word by 64 is undefined. For k =
    // 1, top is 2 and middle is 2^63, so shift is 62 and high becomes 0xA000000000000000.
    p.high = top << shift | middle >> (64 - shift);
    // Takes the upper shift bits of bottom and drops its lower 64 - shift bits; this is where the
    // truncation happens. For k = 30, top is 12 and shift is 60, so four bits are dropped. They
    // are zero there, as the exact flag promises.
    p.low = middle << shift | bottom >> (64 - shift);
    // Dropping the lowest 64 of the 192 bits adds 64, normalizing to the left takes shift away,
    // and r supplies the factor 2^r left out of the multiplication. For k = 1 this is -127 + 1 +
    // 64 - 62 = -124, and 0xA000000000000000 × 2^64 × 2^-124 is 10. For k = -1 it is -221 + 27 +
    // 64 - 1 = -131.
    p.exponent = c.exponent + r + 64 - shift;
    return p;
}

}  // namespace sw
