#include "VoucherFixture.h"

#include "testkit/Processes.h"

#include <fstream>
#include <set>

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

// Clerks in processes of their own save vouchers of one series at the same moment: every
// voucher gets a number of its own, the numbers run without a gap, and each is whole.
TEST(VoucherConcurrency, ClerksSavingAtOnceGetDistinctNumbers)
{
    testkit::CompanyFixture fx;
    makeBooks(*fx.session);
    const int workers = 4, each = 25;
    std::vector<std::vector<std::string>> runs;
    for (int w = 0; w < workers; ++w)
        runs.push_back({fx.appFolder().string(), std::to_string(each),
                        (fx.dir.path() / ("v" + std::to_string(w))).string()});
    ASSERT_TRUE(testkit::runTogether(VOUCHER_WORKER, runs));
    std::set<int64_t> numbers;
    for (int w = 0; w < workers; ++w) {
        std::ifstream in(fx.dir.path() / ("v" + std::to_string(w)));
        for (int64_t n; in >> n;)
            EXPECT_TRUE(numbers.insert(n).second) << n;
    }
    ASSERT_EQ(numbers.size(), size_t(workers * each));
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), workers * each);
    auto& y = fx.session->year();
    EXPECT_EQ(y.scalar("SELECT count(DISTINCT vcno) FROM billmast WHERE noid = 11").toInt(),
              workers * each);
    EXPECT_EQ(y.scalar("SELECT count(*) FROM voucher").toInt(), 3 * workers * each);
    EXPECT_EQ(y.scalar("SELECT count(*) FROM mwise").toInt(), 3 * workers * each);
    EXPECT_EQ(y.scalar("SELECT vcno FROM nomast WHERE noid = 11").toInt() > 0, true);
}
