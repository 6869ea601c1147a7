/*
 * Checks that FDT enumeration values and their texts map to each other, and what an unknown value
 * or text falls back to. The fallback differs by type, so callers cannot tell a failed lookup from
 * a genuine value.
 */
#include "base/text/FdtEnums.h"

#include <gtest/gtest.h>

TEST(FdtEnums, NumbersMatchTheirTexts)
{
    EXPECT_EQ(CommunicationErrorToString(FdtCommunicationError{11}), L"sequenceTimeExpired");
    EXPECT_EQ(ApplicationIdToString(FdtApplicationId{16}), L"fdtNetworkManagement");
    EXPECT_EQ(DataTypeToString(FdtDataType{20}), L"dtmSpecific");
    EXPECT_EQ(StringToLogLevel(L"LOG_LEVEL_LIBRARY_TRACE"), ELogLevel{5});
    // The default button counts from 0 but the button result from 1, so buttonAbort is 0 in one
    // type and 1 in the other.
    EXPECT_EQ(ButtonToString(FdtDefaultButton{0}), L"buttonAbort");
    EXPECT_EQ(StringToButton(L"buttonAbort"), FdtButtonResult{1});
}

TEST(FdtEnums, UnknownValuesAndTextsGetTheFallback)
{
    EXPECT_EQ(CommunicationErrorToString(FdtCommunicationError{0}), L"");
    EXPECT_EQ(MessageTypeToString(FdtMessageType{7}), L"messageInformation");
    EXPECT_EQ(FdtVersionToString(FdtVersionId{-1}), L"Fdt 1.2");
    EXPECT_EQ(StringToUserLevel(L"Operator"), FdtUserLevel{0});
    // The trailing blank is not trimmed, so the text is unknown.
    EXPECT_EQ(StringToOperationPhase(L"engineering "), FdtOperationPhase{0});
    EXPECT_EQ(StringToQuality(L""), FdtQuality{14});
    EXPECT_EQ(StringToVariableClass(L""), FdtVariableClass{26});
    EXPECT_EQ(StringToStatusFlag(L""), FdtStatusFlag{1});
    EXPECT_EQ(StringToProtocolRequirement(L""), FdtProtocolRequirement{1});
}
