// What a customer pays grows with the shop: each raise of the customer data adds its value to every
// banknote once its unlockable is unlocked, and only then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/customers/customer_data.h"
#include "game/economy/unlockable_test_world.h"

namespace seaside {
namespace {

using test::Unlockable;

class CustomerPaymentTest : public test::UnlockableWorldTest {
protected:
    static CustomerData Data() {
        CustomerData data;
        data.SetPayment(5, 10);
        data.SetRaises({{"tables", 3}, {"sign", 4}, {"tables_too", 2}});
        return data;
    }
};

TEST_F(CustomerPaymentTest, EachUnlockedRaiseAddsToEveryBanknote) {
    UnlockableManager& manager = CreateManager(
        {Unlockable("tables"), Unlockable("sign"), Unlockable("unrelated"), Unlockable("tables_too", false, {{"never"}})});
    const CustomerData data = Data();
    EXPECT_EQ(data.CurrentValuePerObject(), 10) << "nothing built: the authored value";
    struct Step {
        const char* unlock;
        int value;
    };
    const Step steps[] = {
        {"unrelated", 10},  // an unlock that no raise names changes nothing
        {"sign", 14},       // one raise; the locked ones stay out
        {"tables", 17},     // raises add up
    };
    for (const Step& step : steps) {
        manager.UnlockObject(step.unlock);
        EXPECT_EQ(data.CurrentValuePerObject(), step.value) << "after " << step.unlock;
    }
    EXPECT_EQ(data.ValuePerObject(), 10) << "the authored value stays as written";
}

TEST(CustomerPaymentCheck, ARaiseNamingNoUnlockableIsAContentError) {
    CustomerData data;
    data.SetRaises({{"", 2}});
    std::vector<ContentError> errors;
    ContentCheckReport report(errors, {});
    data.CheckContent(report);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("/_raises/0/_unlockableId"), std::string::npos) << errors[0].message;
}

}  // namespace
}  // namespace seaside
