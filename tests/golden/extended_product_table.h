// The combined generator's deviates for chosen outputs, made with x87
// extended precision by tools/extended_product_table.cc (see there);
// do not edit.
#ifndef NUMORA_TESTS_GOLDEN_EXTENDED_PRODUCT_TABLE_H_
#define NUMORA_TESTS_GOLDEN_EXTENDED_PRODUCT_TABLE_H_

#include <cstdint>

namespace numora {

struct GoldenDeviate {
  uint32_t output;
  uint64_t bits;  // of the deviate, a double
};

inline constexpr GoldenDeviate kExtendedProductTable[] = {
    {0x00000000u, 0x0000000000000000u},  // zero
    {0x00000001u, 0x3e0000000aa00007u},  // 2^0
    {0x00000002u, 0x3e1000000aa00007u},  // 2^1
    {0x00000003u, 0x3e1800000ff0000au},  // just above 2^0
    {0x00000004u, 0x3e2000000aa00007u},  // 2^2
    {0x00000005u, 0x3e2400000d480009u},  // just above 2^1
    {0x00000006u, 0x3e2800000ff0000au},  // just above 2^2
    {0x00000007u, 0x3e2c00001298000cu},  // just above 2^2
    {0x00000008u, 0x3e3000000aa00007u},  // 2^3
    {0x00000009u, 0x3e3200000bf40008u},  // just above 2^3
    {0x0000000au, 0x3e3400000d480009u},  // just above 2^3
    {0x0000000bu, 0x3e3600000e9c000au},  // just above 2^3
    {0x0000000du, 0x3e3a00001144000bu},  // just below 2^4
    {0x0000000eu, 0x3e3c00001298000cu},  // just below 2^4
    {0x0000000fu, 0x3e3e000013ec000du},  // just below 2^4
    {0x00000010u, 0x3e4000000aa00007u},  // 2^4
    {0x00000011u, 0x3e4100000b4a0007u},  // just above 2^4
    {0x00000012u, 0x3e4200000bf40008u},  // just above 2^4
    {0x00000013u, 0x3e4300000c9e0008u},  // just above 2^4
    {0x0000001du, 0x3e4d00001342000du},  // just below 2^5
    {0x0000001eu, 0x3e4e000013ec000du},  // just below 2^5
    {0x0000001fu, 0x3e4f00001496000eu},  // just below 2^5
    {0x00000020u, 0x3e5000000aa00007u},  // 2^5
    {0x00000021u, 0x3e5080000af50007u},  // just above 2^5
    {0x00000022u, 0x3e5100000b4a0007u},  // just above 2^5
    {0x00000023u, 0x3e5180000b9f0008u},  // just above 2^5
    {0x0000003du, 0x3e5e80001441000du},  // just below 2^6
    {0x0000003eu, 0x3e5f00001496000eu},  // just below 2^6
    {0x0000003fu, 0x3e5f800014eb000eu},  // just below 2^6
    {0x00000040u, 0x3e6000000aa00007u},  // 2^6
    {0x00000041u, 0x3e6040000aca8007u},  // just above 2^6
    {0x00000042u, 0x3e6080000af50007u},  // just above 2^6
    {0x00000043u, 0x3e60c0000b1f8007u},  // just above 2^6
    {0x0000007du, 0x3e6f400014c0800eu},  // just below 2^7
    {0x0000007eu, 0x3e6f800014eb000eu},  // just below 2^7
    {0x0000007fu, 0x3e6fc0001515800eu},  // just below 2^7
    {0x00000080u, 0x3e7000000aa00007u},  // 2^7
    {0x00000081u, 0x3e7020000ab54007u},  // just above 2^7
    {0x00000082u, 0x3e7040000aca8007u},  // just above 2^7
    {0x00000083u, 0x3e7060000adfc007u},  // just above 2^7
    {0x000000fdu, 0x3e7fa0001500400eu},  // just below 2^8
    {0x000000feu, 0x3e7fc0001515800eu},  // just below 2^8
    {0x000000ffu, 0x3e7fe000152ac00eu},  // just below 2^8
    {0x00000100u, 0x3e8000000aa00007u},  // 2^8
    {0x00000101u, 0x3e8010000aaaa007u},  // just above 2^8
    {0x00000102u, 0x3e8020000ab54007u},  // just above 2^8
    {0x00000103u, 0x3e8030000abfe007u},  // just above 2^8
    {0x000001fdu, 0x3e8fd0001520200eu},  // just below 2^9
    {0x000001feu, 0x3e8fe000152ac00eu},  // just below 2^9
    {0x000001ffu, 0x3e8ff0001535600eu},  // just below 2^9
    {0x00000200u, 0x3e9000000aa00007u},  // 2^9
    {0x00000201u, 0x3e9008000aa55007u},  // just above 2^9
    {0x00000202u, 0x3e9010000aaaa007u},  // just above 2^9
    {0x00000203u, 0x3e9018000aaff007u},  // just above 2^9
    {0x000003fdu, 0x3e9fe8001530100eu},  // just below 2^10
    {0x000003feu, 0x3e9ff0001535600eu},  // just below 2^10
    {0x000003ffu, 0x3e9ff800153ab00eu},  // just below 2^10
    {0x00000400u, 0x3ea000000aa00007u},  // 2^10
    {0x00000401u, 0x3ea004000aa2a807u},  // just above 2^10
    {0x00000402u, 0x3ea008000aa55007u},  // just above 2^10
    {0x00000403u, 0x3ea00c000aa7f807u},  // just above 2^10
    {0x000007fdu, 0x3eaff4001538080eu},  // just below 2^11
    {0x000007feu, 0x3eaff800153ab00eu},  // just below 2^11
    {0x000007ffu, 0x3eaffc00153d580eu},  // just below 2^11
    {0x00000800u, 0x3eb000000aa00007u},  // 2^11
    {0x00000801u, 0x3eb002000aa15407u},  // just above 2^11
    {0x00000802u, 0x3eb004000aa2a807u},  // just above 2^11
    {0x00000803u, 0x3eb006000aa3fc07u},  // just above 2^11
    {0x00000ffdu, 0x3ebffa00153c040eu},  // just below 2^12
    {0x00000ffeu, 0x3ebffc00153d580eu},  // just below 2^12
    {0x00000fffu, 0x3ebffe00153eac0eu},  // just below 2^12
    {0x00001000u, 0x3ec000000aa00007u},  // 2^12
    {0x00001001u, 0x3ec001000aa0aa07u},  // just above 2^12
    {0x00001002u, 0x3ec002000aa15407u},  // just above 2^12
    {0x00001003u, 0x3ec003000aa1fe07u},  // just above 2^12
    {0x00001005u, 0x3ec005000aa35207u},  // exact tie at 64 bits, above 2^11
    {0x00001007u, 0x3ec007000aa4a607u},  // exact tie at 64 bits, above 2^11
    {0x00001a49u, 0x3eca490011747a0cu},  // the smallest output whose double rounding differs
    {0x00001ffdu, 0x3ecffd00153e020eu},  // just below 2^13
    {0x00001ffeu, 0x3ecffe00153eac0eu},  // just below 2^13
    {0x00001fffu, 0x3ecfff00153f560eu},  // just below 2^13
    {0x00002000u, 0x3ed000000aa00007u},  // 2^13
    {0x00002001u, 0x3ed000800aa05507u},  // just above 2^13
    {0x00002002u, 0x3ed001000aa0aa07u},  // just above 2^13
    {0x00002003u, 0x3ed001800aa0ff07u},  // just above 2^13
    {0x00002006u, 0x3ed003000aa1fe07u},  // exact tie at 64 bits, above 2^13
    {0x0000200au, 0x3ed005000aa35207u},  // exact tie at 64 bits, above 2^13
    {0x0000200eu, 0x3ed007000aa4a607u},  // exact tie at 64 bits, above 2^13
    {0x00002249u, 0x3ed124800b623d08u},  // double rounding differs, above 2^11
    {0x00003492u, 0x3eda490011747a0cu},  // double rounding differs, above 2^11
    {0x00003ffdu, 0x3edffe80153f010eu},  // just below 2^14
    {0x00003ffeu, 0x3edfff00153f560eu},  // just below 2^14
    {0x00003fffu, 0x3edfff80153fab0eu},  // just below 2^14
    {0x00004000u, 0x3ee000000aa00007u},  // 2^14
    {0x00004001u, 0x3ee000400aa02a87u},  // just above 2^14
    {0x00004002u, 0x3ee000800aa05507u},  // just above 2^14
    {0x00004003u, 0x3ee000c00aa07f87u},  // just above 2^14
    {0x00004004u, 0x3ee001000aa0aa07u},  // exact tie at 64 bits, above 2^14
    {0x0000400cu, 0x3ee003000aa1fe07u},  // exact tie at 64 bits, above 2^14
    {0x00004014u, 0x3ee005000aa35207u},  // exact tie at 64 bits, above 2^14
    {0x0000401cu, 0x3ee007000aa4a607u},  // exact tie at 64 bits, above 2^14
    {0x00004492u, 0x3ee124800b623d08u},  // double rounding differs, above 2^11
    {0x00004db7u, 0x3ee36dc00ce6e188u},  // double rounding differs, above 2^12
    {0x000056dbu, 0x3ee5b6c00e6b5b8au},  // double rounding differs, above 2^13
    {0x00006924u, 0x3eea490011747a0cu},  // double rounding differs, above 2^14
    {0x00007ffdu, 0x3eefff40153f808eu},  // just below 2^15
    {0x00007ffeu, 0x3eefff80153fab0eu},  // just below 2^15
    {0x00007fffu, 0x3eefffc0153fd58eu},  // just below 2^15
    {0x00008000u, 0x3ef000000aa00007u},  // 2^15
    {0x00008001u, 0x3ef000200aa01547u},  // just above 2^15
    {0x00008002u, 0x3ef000400aa02a87u},  // just above 2^15
    {0x00008003u, 0x3ef000600aa03fc7u},  // just above 2^15
    {0x00008008u, 0x3ef001000aa0aa07u},  // exact tie at 64 bits, above 2^15
    {0x00008018u, 0x3ef003000aa1fe07u},  // exact tie at 64 bits, above 2^15
    {0x00008028u, 0x3ef005000aa35207u},  // exact tie at 64 bits, above 2^15
    {0x00008038u, 0x3ef007000aa4a607u},  // exact tie at 64 bits, above 2^15
    {0x00008924u, 0x3ef124800b623d08u},  // double rounding differs, above 2^15
    {0x00009b6eu, 0x3ef36dc00ce6e188u},  // double rounding differs, above 2^15
    {0x0000adb6u, 0x3ef5b6c00e6b5b8au},  // double rounding differs, above 2^15
    {0x0000fffdu, 0x3effffa0153fc04eu},  // just below 2^16
    {0x0000fffeu, 0x3effffc0153fd58eu},  // just below 2^16
    {0x0000ffffu, 0x3effffe0153feaceu},  // just below 2^16
    {0x00010000u, 0x3f0000000aa00007u},  // 2^16
    {0x00010001u, 0x3f0000100aa00aa7u},  // just above 2^16
    {0x00010002u, 0x3f0000200aa01547u},  // just above 2^16
    {0x00010003u, 0x3f0000300aa01fe7u},  // just above 2^16
    {0x00010010u, 0x3f0001000aa0aa07u},  // exact tie at 64 bits, above 2^16
    {0x00010030u, 0x3f0003000aa1fe07u},  // exact tie at 64 bits, above 2^16
    {0x00010050u, 0x3f0005000aa35207u},  // exact tie at 64 bits, above 2^16
    {0x00010070u, 0x3f0007000aa4a607u},  // exact tie at 64 bits, above 2^16
    {0x00011247u, 0x3f0124700b623268u},  // double rounding differs, above 2^16
    {0x00011248u, 0x3f0124800b623d08u},  // double rounding differs, above 2^16
    {0x00011249u, 0x3f0124900b6247a8u},  // double rounding differs, above 2^16
    {0x000136dcu, 0x3f036dc00ce6e188u},  // double rounding differs, above 2^16
    {0x000136ddu, 0x3f036dd00ce6ec28u},  // double rounding differs, above 2^16
    {0x0001fffdu, 0x3f0fffd0153fe02eu},  // just below 2^17
    {0x0001fffeu, 0x3f0fffe0153feaceu},  // just below 2^17
    {0x0001ffffu, 0x3f0ffff0153ff56eu},  // just below 2^17
    {0x00020000u, 0x3f1000000aa00007u},  // 2^17
    {0x00020001u, 0x3f1000080aa00557u},  // just above 2^17
    {0x00020002u, 0x3f1000100aa00aa7u},  // just above 2^17
    {0x00020003u, 0x3f1000180aa00ff7u},  // just above 2^17
    {0x00020020u, 0x3f1001000aa0aa07u},  // exact tie at 64 bits, above 2^17
    {0x00020060u, 0x3f1003000aa1fe07u},  // exact tie at 64 bits, above 2^17
    {0x000200a0u, 0x3f1005000aa35207u},  // exact tie at 64 bits, above 2^17
    {0x000200e0u, 0x3f1007000aa4a607u},  // exact tie at 64 bits, above 2^17
    {0x0002248eu, 0x3f1124700b623268u},  // double rounding differs, above 2^17
    {0x0002248fu, 0x3f1124780b6237b8u},  // double rounding differs, above 2^17
    {0x00022490u, 0x3f1124800b623d08u},  // double rounding differs, above 2^17
    {0x00022491u, 0x3f1124880b624258u},  // double rounding differs, above 2^17
    {0x00022492u, 0x3f1124900b6247a8u},  // double rounding differs, above 2^17
    {0x0003fffdu, 0x3f1fffe8153ff01eu},  // just below 2^18
    {0x0003fffeu, 0x3f1ffff0153ff56eu},  // just below 2^18
    {0x0003ffffu, 0x3f1ffff8153ffabeu},  // just below 2^18
    {0x00040000u, 0x3f2000000aa00007u},  // 2^18
    {0x00040001u, 0x3f2000040aa002afu},  // just above 2^18
    {0x00040002u, 0x3f2000080aa00557u},  // just above 2^18
    {0x00040003u, 0x3f20000c0aa007ffu},  // just above 2^18
    {0x00040040u, 0x3f2001000aa0aa07u},  // exact tie at 64 bits, above 2^18
    {0x000400c0u, 0x3f2003000aa1fe07u},  // exact tie at 64 bits, above 2^18
    {0x00040140u, 0x3f2005000aa35207u},  // exact tie at 64 bits, above 2^18
    {0x000401c0u, 0x3f2007000aa4a607u},  // exact tie at 64 bits, above 2^18
    {0x0007fffdu, 0x3f2ffff4153ff816u},  // just below 2^19
    {0x0007fffeu, 0x3f2ffff8153ffabeu},  // just below 2^19
    {0x0007ffffu, 0x3f2ffffc153ffd66u},  // just below 2^19
    {0x00080000u, 0x3f3000000aa00007u},  // 2^19
    {0x00080001u, 0x3f3000020aa0015bu},  // just above 2^19
    {0x00080002u, 0x3f3000040aa002afu},  // just above 2^19
    {0x00080003u, 0x3f3000060aa00403u},  // just above 2^19
    {0x00080080u, 0x3f3001000aa0aa07u},  // exact tie at 64 bits, above 2^19
    {0x00080180u, 0x3f3003000aa1fe07u},  // exact tie at 64 bits, above 2^19
    {0x00080280u, 0x3f3005000aa35207u},  // exact tie at 64 bits, above 2^19
    {0x00080380u, 0x3f3007000aa4a607u},  // exact tie at 64 bits, above 2^19
    {0x000ffffdu, 0x3f3ffffa153ffc12u},  // just below 2^20
    {0x000ffffeu, 0x3f3ffffc153ffd66u},  // just below 2^20
    {0x000fffffu, 0x3f3ffffe153ffebau},  // just below 2^20
    {0x00100000u, 0x3f4000000aa00007u},  // 2^20
    {0x00100001u, 0x3f4000010aa000b1u},  // just above 2^20
    {0x00100002u, 0x3f4000020aa0015bu},  // just above 2^20
    {0x00100003u, 0x3f4000030aa00205u},  // just above 2^20
    {0x00100100u, 0x3f4001000aa0aa07u},  // exact tie at 64 bits, above 2^20
    {0x00100300u, 0x3f4003000aa1fe07u},  // exact tie at 64 bits, above 2^20
    {0x00100500u, 0x3f4005000aa35207u},  // exact tie at 64 bits, above 2^20
    {0x00100700u, 0x3f4007000aa4a607u},  // exact tie at 64 bits, above 2^20
    {0x001ffffdu, 0x3f4ffffd153ffe10u},  // just below 2^21
    {0x001ffffeu, 0x3f4ffffe153ffebau},  // just below 2^21
    {0x001fffffu, 0x3f4fffff153fff64u},  // just below 2^21
    {0x00200000u, 0x3f5000000aa00007u},  // 2^21
    {0x00200001u, 0x3f5000008aa0005cu},  // just above 2^21
    {0x00200002u, 0x3f5000010aa000b1u},  // just above 2^21
    {0x00200003u, 0x3f5000018aa00106u},  // just above 2^21
    {0x00200200u, 0x3f5001000aa0aa07u},  // exact tie at 64 bits, above 2^21
    {0x00200600u, 0x3f5003000aa1fe07u},  // exact tie at 64 bits, above 2^21
    {0x00200a00u, 0x3f5005000aa35207u},  // exact tie at 64 bits, above 2^21
    {0x00200e00u, 0x3f5007000aa4a607u},  // exact tie at 64 bits, above 2^21
    {0x003ffffdu, 0x3f5ffffe953fff0fu},  // just below 2^22
    {0x003ffffeu, 0x3f5fffff153fff64u},  // just below 2^22
    {0x003fffffu, 0x3f5fffff953fffb9u},  // just below 2^22
    {0x00400000u, 0x3f6000000aa00007u},  // 2^22
    {0x00400001u, 0x3f6000004aa00032u},  // just above 2^22
    {0x00400002u, 0x3f6000008aa0005cu},  // just above 2^22
    {0x00400003u, 0x3f600000caa00086u},  // just above 2^22
    {0x00400007u, 0x3f600001caa00130u},  // double rounding differs, above 2^22
    {0x0040000bu, 0x3f600002caa001dau},  // double rounding differs, above 2^22
    {0x0040000fu, 0x3f600003caa00284u},  // double rounding differs, above 2^22
    {0x00400013u, 0x3f600004caa0032eu},  // double rounding differs, above 2^22
    {0x00400017u, 0x3f600005caa003d8u},  // double rounding differs, above 2^22
    {0x0040001bu, 0x3f600006caa00482u},  // double rounding differs, above 2^22
    {0x0040001fu, 0x3f600007caa0052cu},  // double rounding differs, above 2^22
    {0x00400023u, 0x3f600008caa005d6u},  // double rounding differs, above 2^22
    {0x00400027u, 0x3f600009caa00680u},  // double rounding differs, above 2^22
    {0x0040002bu, 0x3f60000acaa0072au},  // double rounding differs, above 2^22
    {0x0040002fu, 0x3f60000bcaa007d4u},  // double rounding differs, above 2^22
    {0x00400033u, 0x3f60000ccaa0087eu},  // double rounding differs, above 2^22
    {0x00400037u, 0x3f60000dcaa00928u},  // double rounding differs, above 2^22
    {0x0040003bu, 0x3f60000ecaa009d2u},  // double rounding differs, above 2^22
    {0x0040003fu, 0x3f60000fcaa00a7cu},  // double rounding differs, above 2^22
    {0x00400043u, 0x3f600010caa00b26u},  // double rounding differs, above 2^22
    {0x00400047u, 0x3f600011caa00bd0u},  // double rounding differs, above 2^22
    {0x0040004bu, 0x3f600012caa00c7au},  // double rounding differs, above 2^22
    {0x0040004fu, 0x3f600013caa00d24u},  // double rounding differs, above 2^22
    {0x00400053u, 0x3f600014caa00dceu},  // double rounding differs, above 2^22
    {0x00400057u, 0x3f600015caa00e78u},  // double rounding differs, above 2^22
    {0x0040005bu, 0x3f600016caa00f22u},  // double rounding differs, above 2^22
    {0x0040005fu, 0x3f600017caa00fccu},  // double rounding differs, above 2^22
    {0x00400063u, 0x3f600018caa01076u},  // double rounding differs, above 2^22
    {0x00400067u, 0x3f600019caa01120u},  // double rounding differs, above 2^22
    {0x0040006bu, 0x3f60001acaa011cau},  // double rounding differs, above 2^22
    {0x0040006fu, 0x3f60001bcaa01274u},  // double rounding differs, above 2^22
    {0x00400073u, 0x3f60001ccaa0131eu},  // double rounding differs, above 2^22
    {0x00400077u, 0x3f60001dcaa013c8u},  // double rounding differs, above 2^22
    {0x0040007bu, 0x3f60001ecaa01472u},  // double rounding differs, above 2^22
    {0x0040007fu, 0x3f60001fcaa0151cu},  // double rounding differs, above 2^22
    {0x00400083u, 0x3f600020caa015c6u},  // double rounding differs, above 2^22
    {0x00400087u, 0x3f600021caa01670u},  // double rounding differs, above 2^22
    {0x0040008bu, 0x3f600022caa0171au},  // double rounding differs, above 2^22
    {0x0040008fu, 0x3f600023caa017c4u},  // double rounding differs, above 2^22
    {0x00400400u, 0x3f6001000aa0aa07u},  // exact tie at 64 bits, above 2^22
    {0x00400c00u, 0x3f6003000aa1fe07u},  // exact tie at 64 bits, above 2^22
    {0x00401400u, 0x3f6005000aa35207u},  // exact tie at 64 bits, above 2^22
    {0x00401c00u, 0x3f6007000aa4a607u},  // exact tie at 64 bits, above 2^22
    {0x007ffffdu, 0x3f6fffff553fff8eu},  // just below 2^23
    {0x007ffffeu, 0x3f6fffff953fffb9u},  // just below 2^23
    {0x007fffffu, 0x3f6fffffd53fffe4u},  // just below 2^23
    {0x00800000u, 0x3f7000000aa00007u},  // 2^23
    {0x00800001u, 0x3f7000002aa0001cu},  // just above 2^23
    {0x00800002u, 0x3f7000004aa00032u},  // just above 2^23
    {0x00800003u, 0x3f7000006aa00047u},  // just above 2^23
    {0x00800006u, 0x3f700000caa00086u},  // double rounding differs, above 2^23
    {0x0080000eu, 0x3f700001caa00130u},  // double rounding differs, above 2^23
    {0x00800016u, 0x3f700002caa001dau},  // double rounding differs, above 2^23
    {0x0080001eu, 0x3f700003caa00284u},  // double rounding differs, above 2^23
    {0x00800026u, 0x3f700004caa0032eu},  // double rounding differs, above 2^23
    {0x0080002eu, 0x3f700005caa003d8u},  // double rounding differs, above 2^23
    {0x00800036u, 0x3f700006caa00482u},  // double rounding differs, above 2^23
    {0x0080003eu, 0x3f700007caa0052cu},  // double rounding differs, above 2^23
    {0x00800046u, 0x3f700008caa005d6u},  // double rounding differs, above 2^23
    {0x0080004eu, 0x3f700009caa00680u},  // double rounding differs, above 2^23
    {0x00800056u, 0x3f70000acaa0072au},  // double rounding differs, above 2^23
    {0x0080005eu, 0x3f70000bcaa007d4u},  // double rounding differs, above 2^23
    {0x00800066u, 0x3f70000ccaa0087eu},  // double rounding differs, above 2^23
    {0x0080006eu, 0x3f70000dcaa00928u},  // double rounding differs, above 2^23
    {0x00800076u, 0x3f70000ecaa009d2u},  // double rounding differs, above 2^23
    {0x0080007eu, 0x3f70000fcaa00a7cu},  // double rounding differs, above 2^23
    {0x00800086u, 0x3f700010caa00b26u},  // double rounding differs, above 2^23
    {0x0080008eu, 0x3f700011caa00bd0u},  // double rounding differs, above 2^23
    {0x00800096u, 0x3f700012caa00c7au},  // double rounding differs, above 2^23
    {0x0080009eu, 0x3f700013caa00d24u},  // double rounding differs, above 2^23
    {0x008000a6u, 0x3f700014caa00dceu},  // double rounding differs, above 2^23
    {0x008000aeu, 0x3f700015caa00e78u},  // double rounding differs, above 2^23
    {0x008000b6u, 0x3f700016caa00f22u},  // double rounding differs, above 2^23
    {0x008000beu, 0x3f700017caa00fccu},  // double rounding differs, above 2^23
    {0x008000c6u, 0x3f700018caa01076u},  // double rounding differs, above 2^23
    {0x008000ceu, 0x3f700019caa01120u},  // double rounding differs, above 2^23
    {0x008000d6u, 0x3f70001acaa011cau},  // double rounding differs, above 2^23
    {0x008000deu, 0x3f70001bcaa01274u},  // double rounding differs, above 2^23
    {0x008000e6u, 0x3f70001ccaa0131eu},  // double rounding differs, above 2^23
    {0x008000eeu, 0x3f70001dcaa013c8u},  // double rounding differs, above 2^23
    {0x008000f6u, 0x3f70001ecaa01472u},  // double rounding differs, above 2^23
    {0x008000feu, 0x3f70001fcaa0151cu},  // double rounding differs, above 2^23
    {0x00800106u, 0x3f700020caa015c6u},  // double rounding differs, above 2^23
    {0x0080010eu, 0x3f700021caa01670u},  // double rounding differs, above 2^23
    {0x00800116u, 0x3f700022caa0171au},  // double rounding differs, above 2^23
    {0x0080011eu, 0x3f700023caa017c4u},  // double rounding differs, above 2^23
    {0x00800800u, 0x3f7001000aa0aa07u},  // exact tie at 64 bits, above 2^23
    {0x00801800u, 0x3f7003000aa1fe07u},  // exact tie at 64 bits, above 2^23
    {0x00802800u, 0x3f7005000aa35207u},  // exact tie at 64 bits, above 2^23
    {0x00803800u, 0x3f7007000aa4a607u},  // exact tie at 64 bits, above 2^23
    {0x00fffffdu, 0x3f7fffffb53fffceu},  // just below 2^24
    {0x00fffffeu, 0x3f7fffffd53fffe4u},  // just below 2^24
    {0x00ffffffu, 0x3f7ffffff53ffff9u},  // just below 2^24
    {0x01000000u, 0x3f8000000aa00007u},  // 2^24
    {0x01000001u, 0x3f8000001aa00012u},  // just above 2^24
    {0x01000002u, 0x3f8000002aa0001cu},  // just above 2^24
    {0x01000003u, 0x3f8000003aa00027u},  // just above 2^24
    {0x0100000cu, 0x3f800000caa00086u},  // double rounding differs, above 2^24
    {0x0100001cu, 0x3f800001caa00130u},  // double rounding differs, above 2^24
    {0x0100002cu, 0x3f800002caa001dau},  // double rounding differs, above 2^24
    {0x0100003cu, 0x3f800003caa00284u},  // double rounding differs, above 2^24
    {0x0100004cu, 0x3f800004caa0032eu},  // double rounding differs, above 2^24
    {0x0100005cu, 0x3f800005caa003d8u},  // double rounding differs, above 2^24
    {0x0100006cu, 0x3f800006caa00482u},  // double rounding differs, above 2^24
    {0x0100007cu, 0x3f800007caa0052cu},  // double rounding differs, above 2^24
    {0x0100008cu, 0x3f800008caa005d6u},  // double rounding differs, above 2^24
    {0x0100009cu, 0x3f800009caa00680u},  // double rounding differs, above 2^24
    {0x010000acu, 0x3f80000acaa0072au},  // double rounding differs, above 2^24
    {0x010000bcu, 0x3f80000bcaa007d4u},  // double rounding differs, above 2^24
    {0x010000ccu, 0x3f80000ccaa0087eu},  // double rounding differs, above 2^24
    {0x010000dcu, 0x3f80000dcaa00928u},  // double rounding differs, above 2^24
    {0x010000ecu, 0x3f80000ecaa009d2u},  // double rounding differs, above 2^24
    {0x010000fcu, 0x3f80000fcaa00a7cu},  // double rounding differs, above 2^24
    {0x0100010cu, 0x3f800010caa00b26u},  // double rounding differs, above 2^24
    {0x0100011cu, 0x3f800011caa00bd0u},  // double rounding differs, above 2^24
    {0x0100012cu, 0x3f800012caa00c7au},  // double rounding differs, above 2^24
    {0x0100013cu, 0x3f800013caa00d24u},  // double rounding differs, above 2^24
    {0x0100014cu, 0x3f800014caa00dceu},  // double rounding differs, above 2^24
    {0x0100015cu, 0x3f800015caa00e78u},  // double rounding differs, above 2^24
    {0x0100016cu, 0x3f800016caa00f22u},  // double rounding differs, above 2^24
    {0x0100017cu, 0x3f800017caa00fccu},  // double rounding differs, above 2^24
    {0x0100018cu, 0x3f800018caa01076u},  // double rounding differs, above 2^24
    {0x0100019cu, 0x3f800019caa01120u},  // double rounding differs, above 2^24
    {0x010001acu, 0x3f80001acaa011cau},  // double rounding differs, above 2^24
    {0x010001bcu, 0x3f80001bcaa01274u},  // double rounding differs, above 2^24
    {0x010001ccu, 0x3f80001ccaa0131eu},  // double rounding differs, above 2^24
    {0x010001dcu, 0x3f80001dcaa013c8u},  // double rounding differs, above 2^24
    {0x010001ecu, 0x3f80001ecaa01472u},  // double rounding differs, above 2^24
    {0x010001fcu, 0x3f80001fcaa0151cu},  // double rounding differs, above 2^24
    {0x0100020cu, 0x3f800020caa015c6u},  // double rounding differs, above 2^24
    {0x0100021cu, 0x3f800021caa01670u},  // double rounding differs, above 2^24
    {0x0100022cu, 0x3f800022caa0171au},  // double rounding differs, above 2^24
    {0x0100023cu, 0x3f800023caa017c4u},  // double rounding differs, above 2^24
    {0x01001000u, 0x3f8001000aa0aa07u},  // exact tie at 64 bits, above 2^24
    {0x01003000u, 0x3f8003000aa1fe07u},  // exact tie at 64 bits, above 2^24
    {0x01fffffdu, 0x3f8fffffe53fffeeu},  // just below 2^25
    {0x01fffffeu, 0x3f8ffffff53ffff9u},  // just below 2^25
    {0x01ffffffu, 0x3f90000002a00002u},  // just below 2^25
    {0x02000000u, 0x3f9000000aa00007u},  // 2^25
    {0x02000001u, 0x3f90000012a0000cu},  // just above 2^25
    {0x02000002u, 0x3f9000001aa00012u},  // just above 2^25
    {0x02000003u, 0x3f90000022a00017u},  // just above 2^25
    {0x02000018u, 0x3f900000caa00086u},  // double rounding differs, above 2^25
    {0x02000038u, 0x3f900001caa00130u},  // double rounding differs, above 2^25
    {0x02000058u, 0x3f900002caa001dau},  // double rounding differs, above 2^25
    {0x02000078u, 0x3f900003caa00284u},  // double rounding differs, above 2^25
    {0x02000098u, 0x3f900004caa0032eu},  // double rounding differs, above 2^25
    {0x020000b8u, 0x3f900005caa003d8u},  // double rounding differs, above 2^25
    {0x020000d8u, 0x3f900006caa00482u},  // double rounding differs, above 2^25
    {0x020000f8u, 0x3f900007caa0052cu},  // double rounding differs, above 2^25
    {0x02000118u, 0x3f900008caa005d6u},  // double rounding differs, above 2^25
    {0x02000138u, 0x3f900009caa00680u},  // double rounding differs, above 2^25
    {0x02000158u, 0x3f90000acaa0072au},  // double rounding differs, above 2^25
    {0x02000178u, 0x3f90000bcaa007d4u},  // double rounding differs, above 2^25
    {0x02000198u, 0x3f90000ccaa0087eu},  // double rounding differs, above 2^25
    {0x020001b8u, 0x3f90000dcaa00928u},  // double rounding differs, above 2^25
    {0x020001d8u, 0x3f90000ecaa009d2u},  // double rounding differs, above 2^25
    {0x020001f8u, 0x3f90000fcaa00a7cu},  // double rounding differs, above 2^25
    {0x02000218u, 0x3f900010caa00b26u},  // double rounding differs, above 2^25
    {0x02000238u, 0x3f900011caa00bd0u},  // double rounding differs, above 2^25
    {0x02000258u, 0x3f900012caa00c7au},  // double rounding differs, above 2^25
    {0x02000278u, 0x3f900013caa00d24u},  // double rounding differs, above 2^25
    {0x02000298u, 0x3f900014caa00dceu},  // double rounding differs, above 2^25
    {0x020002b8u, 0x3f900015caa00e78u},  // double rounding differs, above 2^25
    {0x020002d8u, 0x3f900016caa00f22u},  // double rounding differs, above 2^25
    {0x020002f8u, 0x3f900017caa00fccu},  // double rounding differs, above 2^25
    {0x02000318u, 0x3f900018caa01076u},  // double rounding differs, above 2^25
    {0x02000338u, 0x3f900019caa01120u},  // double rounding differs, above 2^25
    {0x02000358u, 0x3f90001acaa011cau},  // double rounding differs, above 2^25
    {0x02000378u, 0x3f90001bcaa01274u},  // double rounding differs, above 2^25
    {0x02000398u, 0x3f90001ccaa0131eu},  // double rounding differs, above 2^25
    {0x020003b8u, 0x3f90001dcaa013c8u},  // double rounding differs, above 2^25
    {0x020003d8u, 0x3f90001ecaa01472u},  // double rounding differs, above 2^25
    {0x020003f8u, 0x3f90001fcaa0151cu},  // double rounding differs, above 2^25
    {0x02000418u, 0x3f900020caa015c6u},  // double rounding differs, above 2^25
    {0x02000438u, 0x3f900021caa01670u},  // double rounding differs, above 2^25
    {0x02000458u, 0x3f900022caa0171au},  // double rounding differs, above 2^25
    {0x02000478u, 0x3f900023caa017c4u},  // double rounding differs, above 2^25
    {0x02002000u, 0x3f9001000aa0aa07u},  // exact tie at 64 bits, above 2^25
    {0x03fffffdu, 0x3f9ffffffd3ffffeu},  // just below 2^26
    {0x03fffffeu, 0x3fa0000002a00002u},  // just below 2^26
    {0x03ffffffu, 0x3fa0000006a00004u},  // just below 2^26
    {0x04000000u, 0x3fa000000aa00007u},  // 2^26
    {0x04000001u, 0x3fa000000ea0000au},  // just above 2^26
    {0x04000002u, 0x3fa0000012a0000cu},  // just above 2^26
    {0x04000003u, 0x3fa0000016a0000fu},  // just above 2^26
    {0x04000030u, 0x3fa00000caa00086u},  // double rounding differs, above 2^26
    {0x04000070u, 0x3fa00001caa00130u},  // double rounding differs, above 2^26
    {0x040000b0u, 0x3fa00002caa001dau},  // double rounding differs, above 2^26
    {0x040000f0u, 0x3fa00003caa00284u},  // double rounding differs, above 2^26
    {0x04000130u, 0x3fa00004caa0032eu},  // double rounding differs, above 2^26
    {0x04000170u, 0x3fa00005caa003d8u},  // double rounding differs, above 2^26
    {0x040001b0u, 0x3fa00006caa00482u},  // double rounding differs, above 2^26
    {0x040001f0u, 0x3fa00007caa0052cu},  // double rounding differs, above 2^26
    {0x04000230u, 0x3fa00008caa005d6u},  // double rounding differs, above 2^26
    {0x04000270u, 0x3fa00009caa00680u},  // double rounding differs, above 2^26
    {0x040002b0u, 0x3fa0000acaa0072au},  // double rounding differs, above 2^26
    {0x040002f0u, 0x3fa0000bcaa007d4u},  // double rounding differs, above 2^26
    {0x04000330u, 0x3fa0000ccaa0087eu},  // double rounding differs, above 2^26
    {0x04000370u, 0x3fa0000dcaa00928u},  // double rounding differs, above 2^26
    {0x040003b0u, 0x3fa0000ecaa009d2u},  // double rounding differs, above 2^26
    {0x040003f0u, 0x3fa0000fcaa00a7cu},  // double rounding differs, above 2^26
    {0x04000430u, 0x3fa00010caa00b26u},  // double rounding differs, above 2^26
    {0x04000470u, 0x3fa00011caa00bd0u},  // double rounding differs, above 2^26
    {0x040004b0u, 0x3fa00012caa00c7au},  // double rounding differs, above 2^26
    {0x040004f0u, 0x3fa00013caa00d24u},  // double rounding differs, above 2^26
    {0x04000530u, 0x3fa00014caa00dceu},  // double rounding differs, above 2^26
    {0x04000570u, 0x3fa00015caa00e78u},  // double rounding differs, above 2^26
    {0x040005b0u, 0x3fa00016caa00f22u},  // double rounding differs, above 2^26
    {0x040005f0u, 0x3fa00017caa00fccu},  // double rounding differs, above 2^26
    {0x04000630u, 0x3fa00018caa01076u},  // double rounding differs, above 2^26
    {0x04000670u, 0x3fa00019caa01120u},  // double rounding differs, above 2^26
    {0x040006b0u, 0x3fa0001acaa011cau},  // double rounding differs, above 2^26
    {0x040006f0u, 0x3fa0001bcaa01274u},  // double rounding differs, above 2^26
    {0x04000730u, 0x3fa0001ccaa0131eu},  // double rounding differs, above 2^26
    {0x04000770u, 0x3fa0001dcaa013c8u},  // double rounding differs, above 2^26
    {0x040007b0u, 0x3fa0001ecaa01472u},  // double rounding differs, above 2^26
    {0x040007f0u, 0x3fa0001fcaa0151cu},  // double rounding differs, above 2^26
    {0x04000830u, 0x3fa00020caa015c6u},  // double rounding differs, above 2^26
    {0x04000870u, 0x3fa00021caa01670u},  // double rounding differs, above 2^26
    {0x040008b0u, 0x3fa00022caa0171au},  // double rounding differs, above 2^26
    {0x040008f0u, 0x3fa00023caa017c4u},  // double rounding differs, above 2^26
    {0x07fffffdu, 0x3fb0000004a00003u},  // just below 2^27
    {0x07fffffeu, 0x3fb0000006a00004u},  // just below 2^27
    {0x07ffffffu, 0x3fb0000008a00006u},  // just below 2^27
    {0x08000000u, 0x3fb000000aa00007u},  // 2^27
    {0x08000001u, 0x3fb000000ca00008u},  // just above 2^27
    {0x08000002u, 0x3fb000000ea0000au},  // just above 2^27
    {0x08000003u, 0x3fb0000010a0000bu},  // just above 2^27
    {0x08000060u, 0x3fb00000caa00086u},  // double rounding differs, above 2^27
    {0x080000e0u, 0x3fb00001caa00130u},  // double rounding differs, above 2^27
    {0x08000160u, 0x3fb00002caa001dau},  // double rounding differs, above 2^27
    {0x080001e0u, 0x3fb00003caa00284u},  // double rounding differs, above 2^27
    {0x08000260u, 0x3fb00004caa0032eu},  // double rounding differs, above 2^27
    {0x080002e0u, 0x3fb00005caa003d8u},  // double rounding differs, above 2^27
    {0x08000360u, 0x3fb00006caa00482u},  // double rounding differs, above 2^27
    {0x080003e0u, 0x3fb00007caa0052cu},  // double rounding differs, above 2^27
    {0x08000460u, 0x3fb00008caa005d6u},  // double rounding differs, above 2^27
    {0x080004e0u, 0x3fb00009caa00680u},  // double rounding differs, above 2^27
    {0x08000560u, 0x3fb0000acaa0072au},  // double rounding differs, above 2^27
    {0x080005e0u, 0x3fb0000bcaa007d4u},  // double rounding differs, above 2^27
    {0x08000660u, 0x3fb0000ccaa0087eu},  // double rounding differs, above 2^27
    {0x080006e0u, 0x3fb0000dcaa00928u},  // double rounding differs, above 2^27
    {0x08000760u, 0x3fb0000ecaa009d2u},  // double rounding differs, above 2^27
    {0x080007e0u, 0x3fb0000fcaa00a7cu},  // double rounding differs, above 2^27
    {0x08000860u, 0x3fb00010caa00b26u},  // double rounding differs, above 2^27
    {0x080008e0u, 0x3fb00011caa00bd0u},  // double rounding differs, above 2^27
    {0x08000960u, 0x3fb00012caa00c7au},  // double rounding differs, above 2^27
    {0x080009e0u, 0x3fb00013caa00d24u},  // double rounding differs, above 2^27
    {0x08000a60u, 0x3fb00014caa00dceu},  // double rounding differs, above 2^27
    {0x08000ae0u, 0x3fb00015caa00e78u},  // double rounding differs, above 2^27
    {0x08000b60u, 0x3fb00016caa00f22u},  // double rounding differs, above 2^27
    {0x08000be0u, 0x3fb00017caa00fccu},  // double rounding differs, above 2^27
    {0x08000c60u, 0x3fb00018caa01076u},  // double rounding differs, above 2^27
    {0x08000ce0u, 0x3fb00019caa01120u},  // double rounding differs, above 2^27
    {0x08000d60u, 0x3fb0001acaa011cau},  // double rounding differs, above 2^27
    {0x08000de0u, 0x3fb0001bcaa01274u},  // double rounding differs, above 2^27
    {0x08000e60u, 0x3fb0001ccaa0131eu},  // double rounding differs, above 2^27
    {0x08000ee0u, 0x3fb0001dcaa013c8u},  // double rounding differs, above 2^27
    {0x08000f60u, 0x3fb0001ecaa01472u},  // double rounding differs, above 2^27
    {0x08000fe0u, 0x3fb0001fcaa0151cu},  // double rounding differs, above 2^27
    {0x08001060u, 0x3fb00020caa015c6u},  // double rounding differs, above 2^27
    {0x080010e0u, 0x3fb00021caa01670u},  // double rounding differs, above 2^27
    {0x08001160u, 0x3fb00022caa0171au},  // double rounding differs, above 2^27
    {0x080011e0u, 0x3fb00023caa017c4u},  // double rounding differs, above 2^27
    {0x0ffffffdu, 0x3fc0000007a00005u},  // just below 2^28
    {0x0ffffffeu, 0x3fc0000008a00006u},  // just below 2^28
    {0x0fffffffu, 0x3fc0000009a00006u},  // just below 2^28
    {0x10000000u, 0x3fc000000aa00007u},  // 2^28
    {0x10000001u, 0x3fc000000ba00008u},  // just above 2^28
    {0x10000002u, 0x3fc000000ca00008u},  // just above 2^28
    {0x10000003u, 0x3fc000000da00009u},  // just above 2^28
    {0x100000c0u, 0x3fc00000caa00086u},  // double rounding differs, above 2^28
    {0x100001c0u, 0x3fc00001caa00130u},  // double rounding differs, above 2^28
    {0x100002c0u, 0x3fc00002caa001dau},  // double rounding differs, above 2^28
    {0x100003c0u, 0x3fc00003caa00284u},  // double rounding differs, above 2^28
    {0x100004c0u, 0x3fc00004caa0032eu},  // double rounding differs, above 2^28
    {0x100005c0u, 0x3fc00005caa003d8u},  // double rounding differs, above 2^28
    {0x100006c0u, 0x3fc00006caa00482u},  // double rounding differs, above 2^28
    {0x100007c0u, 0x3fc00007caa0052cu},  // double rounding differs, above 2^28
    {0x100008c0u, 0x3fc00008caa005d6u},  // double rounding differs, above 2^28
    {0x100009c0u, 0x3fc00009caa00680u},  // double rounding differs, above 2^28
    {0x10000ac0u, 0x3fc0000acaa0072au},  // double rounding differs, above 2^28
    {0x10000bc0u, 0x3fc0000bcaa007d4u},  // double rounding differs, above 2^28
    {0x10000cc0u, 0x3fc0000ccaa0087eu},  // double rounding differs, above 2^28
    {0x10000dc0u, 0x3fc0000dcaa00928u},  // double rounding differs, above 2^28
    {0x10000ec0u, 0x3fc0000ecaa009d2u},  // double rounding differs, above 2^28
    {0x10000fc0u, 0x3fc0000fcaa00a7cu},  // double rounding differs, above 2^28
    {0x100010c0u, 0x3fc00010caa00b26u},  // double rounding differs, above 2^28
    {0x100011c0u, 0x3fc00011caa00bd0u},  // double rounding differs, above 2^28
    {0x100012c0u, 0x3fc00012caa00c7au},  // double rounding differs, above 2^28
    {0x100013c0u, 0x3fc00013caa00d24u},  // double rounding differs, above 2^28
    {0x100014c0u, 0x3fc00014caa00dceu},  // double rounding differs, above 2^28
    {0x100015c0u, 0x3fc00015caa00e78u},  // double rounding differs, above 2^28
    {0x100016c0u, 0x3fc00016caa00f22u},  // double rounding differs, above 2^28
    {0x100017c0u, 0x3fc00017caa00fccu},  // double rounding differs, above 2^28
    {0x100018c0u, 0x3fc00018caa01076u},  // double rounding differs, above 2^28
    {0x100019c0u, 0x3fc00019caa01120u},  // double rounding differs, above 2^28
    {0x10001ac0u, 0x3fc0001acaa011cau},  // double rounding differs, above 2^28
    {0x10001bc0u, 0x3fc0001bcaa01274u},  // double rounding differs, above 2^28
    {0x10001cc0u, 0x3fc0001ccaa0131eu},  // double rounding differs, above 2^28
    {0x10001dc0u, 0x3fc0001dcaa013c8u},  // double rounding differs, above 2^28
    {0x10001ec0u, 0x3fc0001ecaa01472u},  // double rounding differs, above 2^28
    {0x10001fc0u, 0x3fc0001fcaa0151cu},  // double rounding differs, above 2^28
    {0x100020c0u, 0x3fc00020caa015c6u},  // double rounding differs, above 2^28
    {0x100021c0u, 0x3fc00021caa01670u},  // double rounding differs, above 2^28
    {0x100022c0u, 0x3fc00022caa0171au},  // double rounding differs, above 2^28
    {0x100023c0u, 0x3fc00023caa017c4u},  // double rounding differs, above 2^28
    {0x1ffffffdu, 0x3fd0000009200006u},  // just below 2^29
    {0x1ffffffeu, 0x3fd0000009a00006u},  // just below 2^29
    {0x1fffffffu, 0x3fd000000a200007u},  // just below 2^29
    {0x20000000u, 0x3fd000000aa00007u},  // 2^29
    {0x20000001u, 0x3fd000000b200007u},  // just above 2^29
    {0x20000002u, 0x3fd000000ba00008u},  // just above 2^29
    {0x20000003u, 0x3fd000000c200008u},  // just above 2^29
    {0x20000180u, 0x3fd00000caa00086u},  // double rounding differs, above 2^29
    {0x20000380u, 0x3fd00001caa00130u},  // double rounding differs, above 2^29
    {0x20000580u, 0x3fd00002caa001dau},  // double rounding differs, above 2^29
    {0x20000780u, 0x3fd00003caa00284u},  // double rounding differs, above 2^29
    {0x20000980u, 0x3fd00004caa0032eu},  // double rounding differs, above 2^29
    {0x20000b80u, 0x3fd00005caa003d8u},  // double rounding differs, above 2^29
    {0x20000d80u, 0x3fd00006caa00482u},  // double rounding differs, above 2^29
    {0x20000f80u, 0x3fd00007caa0052cu},  // double rounding differs, above 2^29
    {0x20001180u, 0x3fd00008caa005d6u},  // double rounding differs, above 2^29
    {0x20001380u, 0x3fd00009caa00680u},  // double rounding differs, above 2^29
    {0x20001580u, 0x3fd0000acaa0072au},  // double rounding differs, above 2^29
    {0x20001780u, 0x3fd0000bcaa007d4u},  // double rounding differs, above 2^29
    {0x20001980u, 0x3fd0000ccaa0087eu},  // double rounding differs, above 2^29
    {0x20001b80u, 0x3fd0000dcaa00928u},  // double rounding differs, above 2^29
    {0x20001d80u, 0x3fd0000ecaa009d2u},  // double rounding differs, above 2^29
    {0x20001f80u, 0x3fd0000fcaa00a7cu},  // double rounding differs, above 2^29
    {0x20002180u, 0x3fd00010caa00b26u},  // double rounding differs, above 2^29
    {0x20002380u, 0x3fd00011caa00bd0u},  // double rounding differs, above 2^29
    {0x20002580u, 0x3fd00012caa00c7au},  // double rounding differs, above 2^29
    {0x20002780u, 0x3fd00013caa00d24u},  // double rounding differs, above 2^29
    {0x20002980u, 0x3fd00014caa00dceu},  // double rounding differs, above 2^29
    {0x20002b80u, 0x3fd00015caa00e78u},  // double rounding differs, above 2^29
    {0x20002d80u, 0x3fd00016caa00f22u},  // double rounding differs, above 2^29
    {0x20002f80u, 0x3fd00017caa00fccu},  // double rounding differs, above 2^29
    {0x20003180u, 0x3fd00018caa01076u},  // double rounding differs, above 2^29
    {0x20003380u, 0x3fd00019caa01120u},  // double rounding differs, above 2^29
    {0x20003580u, 0x3fd0001acaa011cau},  // double rounding differs, above 2^29
    {0x20003780u, 0x3fd0001bcaa01274u},  // double rounding differs, above 2^29
    {0x20003980u, 0x3fd0001ccaa0131eu},  // double rounding differs, above 2^29
    {0x20003b80u, 0x3fd0001dcaa013c8u},  // double rounding differs, above 2^29
    {0x20003d80u, 0x3fd0001ecaa01472u},  // double rounding differs, above 2^29
    {0x20003f80u, 0x3fd0001fcaa0151cu},  // double rounding differs, above 2^29
    {0x3ffffffdu, 0x3fe0000009e00007u},  // just below 2^30
    {0x3ffffffeu, 0x3fe000000a200007u},  // just below 2^30
    {0x3fffffffu, 0x3fe000000a600007u},  // just below 2^30
    {0x40000000u, 0x3fe000000aa00007u},  // 2^30
    {0x40000001u, 0x3fe000000ae00007u},  // just above 2^30
    {0x40000002u, 0x3fe000000b200007u},  // just above 2^30
    {0x40000003u, 0x3fe000000b600007u},  // just above 2^30
    {0x40000300u, 0x3fe00000caa00086u},  // double rounding differs, above 2^30
    {0x40000700u, 0x3fe00001caa00130u},  // double rounding differs, above 2^30
    {0x40000b00u, 0x3fe00002caa001dau},  // double rounding differs, above 2^30
    {0x40000f00u, 0x3fe00003caa00284u},  // double rounding differs, above 2^30
    {0x40001300u, 0x3fe00004caa0032eu},  // double rounding differs, above 2^30
    {0x40001700u, 0x3fe00005caa003d8u},  // double rounding differs, above 2^30
    {0x40001b00u, 0x3fe00006caa00482u},  // double rounding differs, above 2^30
    {0x40001f00u, 0x3fe00007caa0052cu},  // double rounding differs, above 2^30
    {0x40002300u, 0x3fe00008caa005d6u},  // double rounding differs, above 2^30
    {0x40002700u, 0x3fe00009caa00680u},  // double rounding differs, above 2^30
    {0x40002b00u, 0x3fe0000acaa0072au},  // double rounding differs, above 2^30
    {0x40002f00u, 0x3fe0000bcaa007d4u},  // double rounding differs, above 2^30
    {0x40003300u, 0x3fe0000ccaa0087eu},  // double rounding differs, above 2^30
    {0x40003700u, 0x3fe0000dcaa00928u},  // double rounding differs, above 2^30
    {0x40003b00u, 0x3fe0000ecaa009d2u},  // double rounding differs, above 2^30
    {0x40003f00u, 0x3fe0000fcaa00a7cu},  // double rounding differs, above 2^30
    {0x7fffc300u, 0x3feffff0d53ff5eeu},  // double rounding differs, below the top
    {0x7fffc700u, 0x3feffff1d53ff698u},  // double rounding differs, below the top
    {0x7fffcb00u, 0x3feffff2d53ff742u},  // double rounding differs, below the top
    {0x7fffcf00u, 0x3feffff3d53ff7ecu},  // double rounding differs, below the top
    {0x7fffd300u, 0x3feffff4d53ff896u},  // double rounding differs, below the top
    {0x7fffd700u, 0x3feffff5d53ff940u},  // double rounding differs, below the top
    {0x7fffdb00u, 0x3feffff6d53ff9eau},  // double rounding differs, below the top
    {0x7fffdf00u, 0x3feffff7d53ffa94u},  // double rounding differs, below the top
    {0x7fffe300u, 0x3feffff8d53ffb3eu},  // double rounding differs, below the top
    {0x7fffe700u, 0x3feffff9d53ffbe8u},  // double rounding differs, below the top
    {0x7fffeb00u, 0x3feffffad53ffc92u},  // double rounding differs, below the top
    {0x7fffef00u, 0x3feffffbd53ffd3cu},  // double rounding differs, below the top
    {0x7ffff300u, 0x3feffffcd53ffde6u},  // double rounding differs, below the top
    {0x7ffff700u, 0x3feffffdd53ffe90u},  // double rounding differs, below the top
    {0x7ffffb00u, 0x3feffffed53fff3au},  // double rounding differs, below the top
    {0x7fffff00u, 0x3fefffffd53fffe4u},  // double rounding differs, below the top
    {0x7fffffa7u, 0x3feffffffeffffffu},  // top of the range
    {0x7fffffa8u, 0x3fefffffff3fffffu},  // top of the range
    {0x7fffffa9u, 0x3fefffffff800000u},  // top of the range
    {0x7fffffaau, 0x3fefffffffc00000u},  // top of the range
    {0x7fffffabu, 0x3feffffffffffffeu},  // past the range: the ceiling
    {0x7fffffacu, 0x3feffffffffffffeu},  // past the range: the ceiling
    {0x7fffffadu, 0x3feffffffffffffeu},  // past the range: the ceiling
    {0x7fffffaeu, 0x3feffffffffffffeu},  // past the range: the ceiling
    {0x7ffffffdu, 0x3feffffffffffffeu},  // just below 2^31
    {0x7ffffffeu, 0x3feffffffffffffeu},  // just below 2^31
    {0x7fffffffu, 0x3feffffffffffffeu},  // just below 2^31
    {0x80000000u, 0x3feffffffffffffeu},  // 2^31
    {0x80000001u, 0x3feffffffffffffeu},  // just above 2^31
    {0x80000002u, 0x3feffffffffffffeu},  // just above 2^31
    {0x80000003u, 0x3feffffffffffffeu},  // just above 2^31
    {0xfffffffcu, 0x3feffffffffffffeu},  // largest 32-bit outputs
    {0xfffffffdu, 0x3feffffffffffffeu},  // largest 32-bit outputs
    {0xfffffffeu, 0x3feffffffffffffeu},  // largest 32-bit outputs
    {0xffffffffu, 0x3feffffffffffffeu},  // largest 32-bit outputs
};

// FNV-1a of the deviates' bit patterns, each as eight bytes lowest
// first, for the outputs 0, kSweepStride, 2 * kSweepStride ... up to
// 2^32 - 1: 2106409 outputs.
inline constexpr uint32_t kSweepStride = 2039;
inline constexpr uint64_t kSweepChecksum = 0x055286a3903782b1u;

}  // namespace numora

#endif  // NUMORA_TESTS_GOLDEN_EXTENDED_PRODUCT_TABLE_H_
