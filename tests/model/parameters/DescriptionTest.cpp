/*
 * Checks the XML that describes a parameter to the user interface, and the category of control
 * that goes with it. A test adds parameters to the fixture's memory, changes their value or state,
 * and has the builder describe them by identifier. Most comparisons look at a part of the text,
 * cut out by the helpers of the fixture. Expiry uses a replaced clock, and the last test describes
 * a value while another thread keeps writing it.
 */
#include "model/parameters/FmsBooleanParameter.h"
#include "model/parameters/ParameterDescriptionBuilder.h"
#include "model/parameters/ReferenceParameters.h"
#include "model/parameters/TimeStamp.h"
#include "tests/model/parameters/MemoryFixture.h"

#include <thread>

using enum EValueType;

namespace {

// An index whose choices come from another parameter: the builder can follow
// GetReferencedParameterId to the array and list its elements. The value itself is kept as an
// EUInt8 under the parameter's own identifier.
class IndexParameter : public CPrimitiveParameter, public IIndexParameter
{
public:
    IndexParameter(IVirtualMemory& memory, CSharedText name, ParameterId id, ParameterId array)
        : CPrimitiveParameter(memory, name, id, EIndex8), m_value(memory, id, EUInt8), m_array(array)
    {}

    CValueWrapper& GetValueWrapper() override { return m_value; }
    ParameterId GetReferencedParameterId() const override { return m_array; }

private:
    CNumericValueWrapper m_value;
    ParameterId m_array;
};

} // namespace

class Description : public MemoryFixture
{
protected:
    // The time source is set through a free function and outlives a test, so it is reset here lest
    // a fixed clock reach the tests that follow.
    ~Description() override { SetTimeStampSource(nullptr); }

    // With single quotes, for the sake of the expected texts.
    std::wstring Describe(const CParameterBase& parameter)
    {
        std::wstring text = builder.GetParameterDescription(parameter.GetIdentifier(), true);
        std::ranges::replace(text, L'"', L'\'');
        return text;
    }

    // What follows the attribute valueType.
    std::wstring TypedPart(const CParameterBase& parameter)
    {
        const std::wstring text = Describe(parameter);
        // Searches for the quote and space that end the valueType attribute and skips both
        // characters. It therefore needs another attribute after valueType.
        return text.substr(text.find(L"' ", text.find(L"valueType")) + 2);
    }

    bool Has(const CParameterBase& parameter, std::wstring_view part)
    {
        return Describe(parameter).find(part) != std::wstring::npos;
    }

    EParameterCategory Category(ParameterId id) { return builder.GetParameterDescription(id).category; }

    CParameterDescriptionBuilder builder{&memory};
};

TEST_F(Description, ANumberHasItsTextsStateAndLimits)
{
    auto& number = *factory.CreateNumericParameterWithOptions(0x83040000, L"KEY", EUInt8, 1, 255, 1, 1);
    number.SetLabel(L"label");
    number.SetHelp(L"help");
    number.SetUnit(L"unit");
    number.SetHandling(EHandling::Read);
    // Entering within an edit leaves the applied value as it was, which is why the description
    // below says modified='1'.
    memory.BeginEdit();
    Enter(number, L"2");
    // The identifier has its top bit set and must appear as the unsigned 2198077440. Texts without
    // a translation are marked with ##.
    EXPECT_EQ(Describe(number),
              L"<ControlData tag='2198077440' name='KEY' label='##label' value='2' unit='##unit' dynamic='0' "
              L"available='1' enabled='0' modified='1' parameterID='2198077440' tooltip='##help' "
              L"handling='ParameterHandlingRead' visible='1' valueType='EUInt8' min='1' max='255' editFormat='%u'>"
              L"<Validator type='numericRange' min='1' max='255'/></ControlData>");
    EXPECT_EQ(Category(0x83040000), EParameterCategory::Numeric);

    number.SetFormat(L"%.1f");
    number.SetEditFormat(L"%.2f");
    // The limits are written with the display format, so 1 becomes 1.0, while the edit format is
    // passed on as it is. With these formats even an EUInt8 gets the validator for doubles.
    EXPECT_TRUE(Has(number, L"editFormat='%.2f'><Validator type='numericRange_double' min='1.0'"));
}

TEST_F(Description, ListsAndLengthsFollowTheValueType)
{
    auto& choice = Add<CEnum8Parameter>();
    choice.AddPossibleValue(5, L"five", L"");
    choice.AddPossibleValue(0, L"zero", L"");
    // The index is the position in the order of adding, not the value: 0 was added second and
    // gives index 1.
    EXPECT_EQ(TypedPart(choice), L"selectedIndex='1'><ChoiceCollection><Choice caption='##five' tag='5'/>"
                                 L"<Choice caption='##zero' tag='0'/></ChoiceCollection></ControlData>");

    auto& bits = Add<CBitEnum32Parameter>();
    bits.AddPossibleValue(0x80000000, L"top", L"");
    EXPECT_EQ(Describe(bits).substr(Describe(bits).find(L'>') + 1),
              L"<BitEnumeratorList><BitEnumerator label='##top' value='2147483648' tooltip='' status='ok'/>"
              L"</BitEnumeratorList></ControlData>");

    // Each octet is entered as two hexadecimal digits, so 4 octets need 8 characters.
    EXPECT_EQ(TypedPart(Add<COctetStringParameter>(4u)), L"stringLength='8'/>");

    auto& array = Add<CHARTIndexArray>();
    array.AddElement({3, {1}, L"third"});
    EXPECT_EQ(
        TypedPart(Add<IndexParameter>(array.GetIdentifier())),
        L"selectedIndex='0'><ChoiceCollection><Choice caption='##third' tag='3'/></ChoiceCollection></ControlData>");

    GetLanguageSupport().SetText(L"picture", L"C:\\a.bmp");
    EXPECT_TRUE(Has(Add<CImageParameter>(CSharedText(L"picture")), L"modified='0' imagePath='C:\\a.bmp'/>"));
    Add<CFmsBooleanParameter>();

    using enum EParameterCategory;
    uint32_t id = 0;
    // Relies on the identifiers that Add gives out from 1 in the order of the calls above. Another
    // Add in between would shift the categories.
    for (const EParameterCategory category : {Choice, BitSet, Text, Structured, Choice, NoControl, NoControl})
        EXPECT_EQ(Category(++id), category) << id;
}

TEST_F(Description, WhatCannotBeDescribedIsAnEmptyElement)
{
    EXPECT_EQ(builder.GetParameterDescription(9).description, L"<ControlData />");
    EXPECT_EQ(Category(9), EParameterCategory::NoControl);

    auto& number = Number(EUInt8);
    // Takes the bytes away from under an existing parameter, so its value can no longer be read.
    // The builder still has to answer with an element, as it does without a source.
    memory.SetData({});
    EXPECT_EQ(Describe(number), L"<ControlData />");
    builder.SetParameterSource(nullptr);
    EXPECT_EQ(Describe(number), L"<ControlData />");
}

TEST_F(Description, AnOnlineValueExpiresAfterTheValidityPeriod)
{
    SetTimeStampSource([] { return int64_t{1000}; });
    auto& number = Number(EUInt8);
    // At the fixed time 1000 an age of 10 is still valid and an age of 11, from 989, is not.
    number.SetTimeStamp(990);
    EXPECT_TRUE(Has(number, L"available='1'"));
    number.SetTimeStamp(989);
    EXPECT_TRUE(Has(number, L"available='0'"));
    builder.SetValueValidityPeriod(UINT32_MAX);
    EXPECT_TRUE(Has(number, L"available='1'"));
    // A value marked as unavailable stays so, however long the validity period is.
    number.SetValueAvailable(false);
    EXPECT_TRUE(Has(number, L"available='0'"));
}

TEST_F(Description, DeviceBytesCannotBreakTheDocument)
{
    auto& tag = Add<CStringFFVisibleParameter>(6u);
    // The markup characters 3C and 26 are escaped, the control character 01 becomes a question
    // mark, and FF is kept as a letter. The zero byte ends the text, so the 41 after it is not
    // shown. The stored bytes stay as received.
    Receive(tag, L"3C01FF260041");
    EXPECT_TRUE(Has(tag, L"value='&lt;?\u00FF&amp;' "));
    EXPECT_EQ(Stored(tag), L"3C01FF260041");
}

TEST_F(Description, AValueIsNeverSeenHalfWrittenWhileAnotherThreadReplacesBuffers)
{
    auto& text = Add<CStringFFVisibleParameter>(64u);
    const auto store = [&](uint8_t letter) { memory.SetReceivedValue(1, std::vector<uint8_t>(64, letter)); };
    // Stored before the thread starts, so even the first description finds a complete value.
    store('a');
    // Declared last, so it is destroyed first: std::jthread then asks for the stop and joins while
    // the memory and the lambda are still alive. This also holds when an ASSERT leaves the test
    // early.
    const std::jthread worker([&](const std::stop_token& stop) {
        for (int round = 0; !stop.stop_requested(); ++round) {
            store(round % 2 ? 'a' : 'b');
            memory.BeginEdit();
        }
    });
    for (int round = 0; round < 2000; ++round) {
        const std::wstring description = Describe(text);
        // The two positions are equal only if both searches fail, which means that the 64 letters
        // were mixed.
        ASSERT_NE(description.find(std::wstring(64, L'a')), description.find(std::wstring(64, L'b')));
        // Reading the value from one buffer and comparing it with an already replaced one would
        // show up here as a modification.
        ASSERT_NE(description.find(L"modified='0'"), std::wstring::npos);
    }
}
