/*
 * Builds the checklist from literals in this source and hands the same read-only list to each
 * caller. Small helpers turn the literals into content blocks and tasks, buildSteps appends the
 * steps in the order of their ids, and journeySteps keeps the result. A task has no id of its own:
 * its place in its step's list forms its progress key through subStepKey. Wording can therefore
 * change freely, but moving, inserting or removing a task changes which task an already stored
 * tick belongs to.
 */
#include "features/journey/journeysteps.h"

namespace tessaron {

namespace {

// The initializer_list lets a call name one block or several in braces. The array behind such a
// list is temporary, so its blocks are copied into the QList, in the order in which they are
// written.
JourneySubStep task(const char *title, std::initializer_list<JourneyContentBlock> blocks)
{
    return {QString::fromUtf8(title), QList<JourneyContentBlock>(blocks)};
}

// The empty label marks a block without a heading; text that needs one goes through labelled
// instead.
JourneyContentBlock block(const char *text)
{
    // The literals are plain char strings with characters outside ASCII, so the conversion has to
    // be the UTF-8 one: the bullet "•" is three bytes there and would come out as three wrong
    // characters if read as Latin-1.
    return {QString(), QString::fromUtf8(text)};
}

// Both parameters have the same type, so swapped arguments still compile and put the body where
// the heading belongs. The heading comes first, as in labelled("Note", "Tick mobile banking ...").
JourneyContentBlock labelled(const char *label, const char *text)
{
    return {QString::fromUtf8(label), QString::fromUtf8(text)};
}

// Each append fills a JourneyStep by position: id, title, subtitle, tasks, final note. Four of
// these five are QString, so reordering the struct's fields or two arguments here would still
// compile and only show up as misplaced text. The ids must stay unique and unchanged, because a
// step's own progress entry and the keys of its tasks are both made from its id.
QList<JourneyStep> buildSteps()
{
    QList<JourneyStep> steps;
    // The five tasks have the keys step_1_sub_0 to step_1_sub_4. If a new task were put just
    // before "Fees and Charges", the new one would take over step_1_sub_4 together with any tick
    // stored for the fees, which would move on to step_1_sub_5. Neighbouring literals join into
    // one string, so a list line ends in "\n" while a piece of running prose ends in a space,
    // without which two words would run together.
    steps.append({QStringLiteral("step_1"), QStringLiteral("Bank Account"),
        QStringLiteral("Foundation of your investment"),
        {
            task("Why is this needed?",
                {block("Share trading ko sabai paisa bank account bata nai chalcha. IPO apply garda C-ASBA le paisa "
                       "block garcha ra allotment bhaye pachi matra katcha, broker lai paisa pani yahi account bata "
                       "jancha, ani share bechda aayeko paisa pani yahi account ma aaucha. Tesaile bank account nai "
                       "tapai ko investment ko main financial base ho.")}),
            task("Documents Needed",
                {block("• Citizenship certificate (नागरिकता प्रमाणपत्र)\n"
                       "• National ID (राष्ट्रिय परिचयपत्र)\n"
                       "• 2 passport-size photos\n"
                       "• Registered phone number\n"
                       "• Email address\n"
                       "• Initial deposit of Rs 100 to Rs 1,000")}),
            task("Where to open?",
                {block("• Any commercial bank\n"
                       "• A branch near you makes visits easier\n"
                       "• Good mobile banking helps in daily use\n"
                       "• Choose a nearby, reliable bank")}),
            task("How to Open?",
                {block("1. Visit the nearest branch\n"
                       "2. Fill the account opening form\n"
                       "3. Submit your documents\n"
                       "4. Deposit the initial amount"),
                    labelled("Note", "Tick mobile banking on the account form: share market transactions need it.")}),
            task("Fees and Charges",
                {block("• Account opening: mostly free\n"
                       "• Minimum balance: Rs 0 to Rs 1,000, depending on the bank\n"
                       "• Mobile banking: Rs 300 to Rs 500 a year\n"
                       "• ATM card: Rs 300 to Rs 500 a year")}),
        },
        QStringLiteral("Filling and submitting the form takes about 30 minutes to 1 hour. The account number usually "
                       "arrives by phone message or email within 24 hours.")});

    // The task titles are those of step_1, which causes no clash because titles play no part in
    // the keys: "Documents Needed" is step_1_sub_1 there and step_2_sub_1 here. The documents text
    // refers to "Step 1" by number, so it depends on the bank account staying the first step.
    steps.append({QStringLiteral("step_2"), QStringLiteral("Demat + MeroShare"), QStringLiteral("Your digital wallet"),
        {
            task("Why is this needed?",
                {block("Demat account tapai ko share rakhne digital locker ho: IPO ma allot bhayeko share ra kineko "
                       "share (kineko 2-3 working days pachi) yahi aaucha. MeroShare chai online portal ho jaha bata "
                       "IPO apply, share transfer ra portfolio track garna sakincha. C-ASBA le yaslai tapai ko bank "
                       "account sanga jodcha.")}),
            task("Documents Needed",
                {block("• Citizenship certificate\n"
                       "• 2 passport-size photos\n"
                       "• Email address\n"
                       "• Bank account details (Got From Step 1)")}),
            task("Where to open?",
                {block("• The same bank where you opened your account\n"
                       "• Any other commercial bank\n"
                       "• A licensed depository participant (DP)"),
                    labelled("Best approach",
                        "Open it at the same bank as your bank account: linking C-ASBA is easier there.")}),
            task("How to Open?",
                {labelled("Online Method (If Available)",
                     "Go to your bank's website or app, fill the Demat form, upload your documents and submit."),
                    labelled("Offline Method",
                        "1. Visit the bank or depository office\n"
                        "2. Fill the Demat and MeroShare form\n"
                        "3. Submit your documents\n"
                        "4. Get your BOID (Demat account number)\n"
                        "5. Receive your MeroShare login by email\n"
                        "6. Log in to MeroShare and change your password")}),
            task("Fees and Charges",
                {block("• Demat opening: Rs 50 to Rs 100, once\n"
                       "• Annual maintenance fee: Rs 150 a year")}),
        },
        QStringLiteral("Opening takes 2-4 working days. After that you can apply to IPOs and track your investments "
                       "online.")});

    // There is no task about fees here, so the keys end at step_3_sub_3. The empty string in last
    // place means that the step has no final note.
    steps.append({QStringLiteral("step_3"), QStringLiteral("Broker/TMS Account"),
        QStringLiteral("Gateway to buy & sell shares in the market"),
        {
            task("Why is this needed?",
                {block("Secondary market ma share kinna ra bechna registered broker chahincha. Broker nai exchange "
                       "floor ma tapai ko middleman ho: your orders reach the market through the broker's TMS.")}),
            task("Documents Needed",
                {block("• Bank account details\n"
                       "• Demat account or BOID number\n"
                       "• Selfie with your citizenship card\n"
                       "• Passport-size photo\n"
                       "• Left and right thumbprints\n"
                       "• PAN (if the broker asks)\n"
                       "• Mobile number and email\n"
                       "• Signature\n"
                       "• Citizenship certificate\n"
                       "• National ID card")}),
            task("Where to open?",
                {block("• Any licensed brokerage, online or at a branch\n"
                       "• A nearby broker, or one you already know, is recommended")}),
            task("How to Open?",
                {labelled("Online Method",
                     "1. Choose a broker\n"
                     "2. Find its online registration form\n"
                     "3. Fill in your personal details\n"
                     "4. Add your bank and Demat details\n"
                     "5. Upload your documents and photos\n"
                     "6. Submit the form and complete the verification\n"
                     "7. Receive your trading ID and password"),
                    labelled("Note", "The login usually arrives in 24-48 hours. Change the password at once.")}),
        },
        QString()});

    // From this step on the task titles carry their own numbers, counted from 1, while the keys
    // count from 0: "Step 2: Apply via "My ASBA"" is step_4_sub_1. The numbers are plain text, so
    // they have to be edited by hand when tasks are moved, and they have nothing to do with the
    // ids of the steps.
    steps.append({QStringLiteral("step_4"), QStringLiteral("How to Apply IPO / FPO"),
        QStringLiteral("Apply for new shares via MeroShare"),
        {
            task("Step 1: Login to MeroShare", {block("1. Open MeroShare\n2. Enter your user ID and password")}),
            task("Step 2: Apply via \"My ASBA\"",
                {block("1. Open the \"My ASBA\" menu\n"
                       "2. Choose the open issue\n"
                       "3. Press Apply\n"
                       "4. Enter the number of shares (quantity)\n"
                       "5. Enter your CRN number\n"
                       "6. Confirm with your transaction PIN"),
                    labelled("Important Notes",
                        "• Not every listed issue is an IPO or FPO: check the issue type\n"
                        "• A fee of about Rs 5-10 is charged per application\n"
                        "• When nothing is allotted, the money is released within 1-3 working days")}),
        },
        QString()});

    // The trading advice is a second, labelled block inside the order task and not a task of its
    // own, so it has no progress key and cannot be ticked; the step's last key is step_5_sub_2.
    steps.append({QStringLiteral("step_5"), QStringLiteral("How to Use TMS"),
        QStringLiteral("Buy & sell shares in the secondary market"),
        {
            task("Step 1: Login",
                {block("1. Open your broker's TMS website\n2. Enter your user ID and password\n3. Log in")}),
            task("Step 2: Add Funds",
                {block("1. Open the collateral menu\n"
                       "2. Choose load collateral\n"
                       "3. Pick your bank or wallet\n"
                       "4. Enter the amount\n"
                       "5. Confirm the payment")}),
            task("Step 3: Place Buy/Sell Order",
                {block("1. Open the order entry screen\n"
                       "2. Choose buy or sell, the symbol, the quantity and the price\n"
                       "3. Submit the order and check it in the order book"),
                    labelled("Important",
                        "• Check the quantity and the price before you submit\n"
                        "• Understand the market before you trade\n"
                        "• Keep enough balance for the order and its charges\n"
                        "• Avoid emotional trading")}),
        },
        QString()});

    // The login task repeats the first task of step_4 word for word, so a change to those
    // instructions belongs in both places. The two are still ticked separately, as step_4_sub_0
    // and step_6_sub_0.
    steps.append({QStringLiteral("step_6"), QStringLiteral("Share Transfer Process"),
        QStringLiteral("Transfer shares after buying from secondary market"),
        {
            task("Step 1: Login to MeroShare", {block("1. Open MeroShare\n2. Enter your user ID and password")}),
            task("Step 2: Transfer Process",
                {block("1. My Purchase Source: enter the purchase details of the shares you bought\n"
                       "2. My Holdings: check that the shares are listed\n"
                       "3. My EDIS: choose the shares to transfer\n"
                       "4. Confirm the electronic transfer (EDIS) of the share"),
                    labelled("Result",
                        "MeroShare shows \"EDIS request has been successfully submitted\" once the request is "
                        "sent.")}),
        },
        QString()});
    return steps;
}

} // namespace

// The reference stays valid until the program's static objects are destroyed at exit, so callers
// can hold on to it without copying the list.
const QList<JourneyStep> &journeySteps()
{
    // A local static is built by the first call, and only once even if several threads arrive
    // together; later calls skip buildSteps.
    static const QList<JourneyStep> steps = buildSteps();
    return steps;
}

} // namespace tessaron
