// The timed life bonus counted from "lastTime", and the stamp's text.
#include "tests/game/store/StoreFixture.h"

namespace sky::test {

using std::chrono::days;
using std::chrono::minutes;
using std::chrono::seconds;

// The elapsed time is rounded to whole minutes, halves going to the even number, and each full 6
// minutes pays 10000 up to three periods. So 11:29 becomes 11 minutes and pays once, 11:30 becomes
// 12 and pays twice, and two days pay 30000, the same as 18 minutes. A clock set back by 6 minutes
// or more pays a single period however far it went, as the case of a whole day shows.
TEST_F(StoreTest, BonusGrantsByRoundedWholePeriods) {
    struct Case {
        const char* what;
        seconds elapsed;
        int granted;
    };
    const Case cases[] = {
        {"5:29 rounds to 5 minutes", minutes{5} + seconds{29}, 0},
        {"5:30 is 5.5 minutes, to the even 6", minutes{5} + seconds{30}, 10000},
        {"6:00", minutes{6}, 10000},
        {"6:30 is 6.5 minutes, to the even 6", minutes{6} + seconds{30}, 10000},
        {"11:29", minutes{11} + seconds{29}, 10000},
        {"11:30 is 11.5 minutes, to the even 12", minutes{11} + seconds{30}, 20000},
        {"12:00", minutes{12}, 20000},
        {"17:29", minutes{17} + seconds{29}, 20000},
        {"18:00", minutes{18}, 30000},
        {"two days", days{2}, 30000},
        {"clock set back 6 minutes", -minutes{6}, 10000},
        {"clock set back a day", -days{1}, 10000},
        {"clock set back 5 minutes", -minutes{5}, 0},
        {"clock set back 5:30 is -5.5 minutes, to the even -6", -(minutes{5} + seconds{30}), 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadWithStamp(base());
        // The clock moves only after the load, so the store is created with no time elapsed and
        // the whole grant comes from the call below.
        LocalClock::setFixed(base() + c.elapsed);
        call("caluculate_Time_for_bonus");
        EXPECT_EQ(Prefs::getInt(keys::health_Index), 30000 + c.granted);
        // The stamp moves to the present only when something was granted. Otherwise it stays, so
        // that short waits add up.
        const LocalTime expectedStamp = c.granted ? base() + c.elapsed : base();
        EXPECT_EQ(Prefs::getString(keys::lastTime), LocalClock::format(expectedStamp));
        // diffTime keeps the exact signed difference, before any rounding: 5:29 stays 329 seconds.
        EXPECT_EQ(Store_Manager::diffTime, c.elapsed);
        restart();
    }
}

TEST_F(StoreTest, TimeKeepsAccumulatingUntilAPeriodIsComplete) {
    loadWithStamp(base());
    // Both calls measure from the same stamp, since neither grants anything: 4 and then 5 minutes,
    // not 4 and then 1.
    for (int m : {4, 5}) {
        LocalClock::setFixed(base() + minutes{m});
        call("caluculate_Time_for_bonus");
        EXPECT_EQ(Prefs::getInt(keys::health_Index), 30000) << m;
    }
    LocalClock::setFixed(base() + minutes{6});
    call("caluculate_Time_for_bonus");
    EXPECT_EQ(Prefs::getInt(keys::health_Index), 40000);

    // Minutes beyond the whole periods are dropped: 11 minutes give one period and count afresh, so
    // one more minute is not a second period.
    LocalClock::setFixed(base() + minutes{17});
    call("caluculate_Time_for_bonus");
    EXPECT_EQ(Prefs::getInt(keys::health_Index), 50000);
    // The grant at minute 17 moved the stamp to 17, so only one minute has passed here. Had the
    // stamp moved to 12, this would be six minutes and would pay again.
    LocalClock::setFixed(base() + minutes{18});
    call("caluculate_Time_for_bonus");
    EXPECT_EQ(Prefs::getInt(keys::health_Index), 50000);
}

TEST_F(StoreTest, BonusCanCloseTheLifeDialogue) {
    // A life balance of 0 opens the dialogue during the load. Twelve minutes then pay 2 × 10000,
    // and the dialogue closes within the call, with no further frame.
    loadWithStamp(base(), 0);
    EXPECT_TRUE(shown("Store/LifeDialogue"));
    LocalClock::setFixed(base() + minutes{12});
    call("caluculate_Time_for_bonus");
    EXPECT_EQ(Prefs::getInt(keys::health_Index), 20000);
    EXPECT_FALSE(shown("Store/LifeDialogue"));
}

TEST_F(StoreTest, UnreadableStampStartsCountingAfreshAndGrantsNothing) {
    // Without this flag TearDown would fail the test for the error line that the bad stamp is
    // meant to cause.
    errorsExpected = true;
    LocalClock::setFixed(base() + minutes{30});
    // The stamp has to be stored before load(), because the store reads it there, reports it and
    // replaces it with the current time.
    Prefs::setString(keys::lastTime, "22.12.2026 22:52:41");
    Prefs::setInt(keys::health_Index, 30000);
    load();
    EXPECT_EQ(Log::errorCount(), 1u) << errorLines();
    EXPECT_TRUE(Log::containsError("lastTime"));
    EXPECT_EQ(Prefs::getString(keys::lastTime), LocalClock::format(base() + minutes{30}));
    EXPECT_EQ(Prefs::getInt(keys::health_Index), 30000);

    call("caluculate_Time_for_bonus");
    EXPECT_EQ(Prefs::getInt(keys::health_Index), 30000) << "nothing for the lost stamp";
    // Six minutes after the replacement stamp, which was written at minute 30, so exactly one
    // period is paid.
    LocalClock::setFixed(base() + minutes{36});
    call("caluculate_Time_for_bonus");
    EXPECT_EQ(Prefs::getInt(keys::health_Index), 40000);
}

TEST(LocalClockText, ReadsOnlyItsOwnFixedForm) {
    namespace c = std::chrono;
    // A leap day in the last second before midnight puts day, hour, minute and second at their
    // upper limits together.
    const LocalTime leap =
        c::local_days{c::year{2028} / c::February / 29} + c::hours{23} + minutes{59} + seconds{59};
    EXPECT_EQ(LocalClock::format(leap), "02/29/2028 23:59:59");
    EXPECT_EQ(LocalClock::parse("02/29/2028 23:59:59"), leap);
    // Single-digit parts show that format() pads with zeros in the way parse() expects.
    const LocalTime early =
        c::local_days{c::year{2026} / c::January / 5} + c::hours{7} + minutes{3} + seconds{9};
    EXPECT_EQ(LocalClock::parse(LocalClock::format(early)), early);

    // Besides foreign layouts, the list holds dates that have the right shape but do not exist,
    // such as February 29 in 2027, hour 24 and second 60. Spaces or text around a good stamp are
    // refused too.
    for (const char* bad :
         {"", "12/22/2026", "12/22/2026 22:52", "22.12.2026 22:52:41", "2026-12-22 22:52:41",
          "02/29/2027 10:00:00", "13/01/2026 10:00:00", "00/10/2026 10:00:00", "12/22/2026 24:00:00",
          "12/22/2026 22:60:00", "12/22/2026 22:52:60", " 12/22/2026 22:52:41", "12/22/2026 22:52:41 ",
          "1a/22/2026 22:52:41", "12/22/2026 22:52:41 PM"})
        EXPECT_FALSE(LocalClock::parse(bad)) << '"' << bad << '"';
}

}  // namespace sky::test
