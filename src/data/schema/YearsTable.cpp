// ZOLTYears: year effects, one row per season or span of seasons, with the era's league averages
// per plate appearance, fielding rates per game, pitcher usage, factors against the baseline and
// the year-effect chart. The shipped rows are the baselines: the averages of all seasons (the
// built-in defaults) and the real averages of 1985; their charts are blank, since a season's
// charts, generated from its statistics, already hold its rates.
#include "data/schema/ChartSeed.h"
#include "data/schema/CommonSchema.h"

#include <utility>

namespace {

QStringList fieldingRateFields()
{
    QStringList fields;
    for (const char* position : {"P", "C", "1B", "2B", "3B", "SS", "OF"}) {
        for (const char* rate : {"ErrorsRate", "PORate", "ARate", "DPRate"})
            fields << QLatin1String(position) + QLatin1String(rate);
        if (QLatin1String(position) == QLatin1String("C"))
            fields << QStringLiteral("CPctPOSO");
    }
    return fields;
}

using Fields = std::vector<std::pair<const char*, Value>>;

} // namespace

TableSchema yearsTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("ZOLTYears");
    auto& fields = table.def.fields;
    fields.push_back(counterField("EraId"));
    fields.push_back(textField("EraName", 255, QString()));
    fields.push_back(integerField("yearID", 0));
    fields.push_back(integerField("EraRangeStart", 0));
    fields.push_back(integerField("EraRangeEnd", 0));
    fields.push_back(doubleField("PAFactor", 0));
    for (const auto& name : fieldingRateFields())
        fields.push_back(doubleField(name, 0));
    for (const char* name : {"BBRate", "SORate", "HBPRate", "HitAvg", "SinglesAvg", "DoublesAvg", "TriplesAvg", "HRAvg",
             "SOAvg", "BBAvg", "HitRate", "SinglesRate", "DoublesRate", "TriplesRate", "HRRate", "SBRate", "RunsRate",
             "SBAvg", "SHRate", "AvgBBBFP", "AvgHBFP", "AvgHRBFP"})
        fields.push_back(doubleField(name, 0));
    fields.push_back(integerField("AvgRPBFGame", 0));
    fields.push_back(integerField("AvgRPIPOutsGame", 0));
    fields.push_back(doubleField("AvgSOBFP", 0));
    fields.push_back(integerField("AvgSPBFGame", 0));
    fields.push_back(integerField("AvgSPIPOutsGame", 0));
    fields.push_back(doubleField("RBIAvg", 0));
    fields.push_back(integerField("DefAdjustment", 0));
    // A new year effect's cells are blank and green.
    for (int number = 10; number <= 39; ++number) {
        fields.push_back(textField(QStringLiteral("Roll%1").arg(number), 10, QStringLiteral(" ")));
        fields.push_back(longField(QStringLiteral("Roll%1Color").arg(number), Green));
    }

    const std::vector<Fields> rows = {
        // the baseline of every season: the built-in averages, factors 1
        {{"EraName", "All Seasons Average"}, {"yearID", 1871}, {"EraRangeStart", 1871}, {"EraRangeEnd", 2099},
            {"PAFactor", 0.892517389}, {"PErrorsRate", 0.0339012517}, {"PPORate", 0.219662726}, {"PARate", 0.466794159},
            {"PDPRate", 0.033988178}, {"CErrorsRate", 0.0701965503}, {"CPORate", 4.80465303}, {"CARate", 0.417970317},
            {"CDPRate", 0.0627757722}, {"CPctPOSO", 0.93717649}, {"1BErrorsRate", 0.0696176226},
            {"1BPORate", 7.96425603}, {"1BARate", 0.642560266}, {"1BDPRate", 0.749792186},
            {"2BErrorsRate", 0.0832303255}, {"2BPORate", 1.9499382}, {"2BARate", 2.68397198}, {"2BDPRate", 0.600535641},
            {"3BErrorsRate", 0.125756964}, {"3BPORate", 0.667541381}, {"3BARate", 1.75050464},
            {"3BDPRate", 0.158457812}, {"SSErrorsRate", 0.153088447}, {"SSPORate", 1.43443464}, {"SSARate", 2.64477734},
            {"SSDPRate", 0.542786784}, {"OFErrorsRate", 0.0393200901}, {"OFPORate", 1.93917674},
            {"OFARate", 0.0589118711}, {"OFDPRate", 0.012014472}, {"BBRate", 1}, {"SORate", 1},
            {"HBPRate", 0.00436043792}, {"HitAvg", 0.233315368}, {"SinglesAvg", 0.170826929},
            {"DoublesAvg", 0.038935589}, {"TriplesAvg", 0.00853307}, {"HRAvg", 0.016487172}, {"SOAvg", 0.118718465},
            {"BBAvg", 0.084097025}, {"HitRate", 1}, {"SinglesRate", 1}, {"DoublesRate", 1}, {"TriplesRate", 1},
            {"HRRate", 1}, {"SBRate", 0.683966431}, {"RunsRate", 0.113633386}, {"SBAvg", 0.0193194224},
            {"SHRate", 0.00966283023}, {"AvgBBBFP", 0.0863148703}, {"AvgHBFP", 0.229403693}, {"AvgHRBFP", 0.0224675649},
            {"AvgRPBFGame", 6}, {"AvgRPIPOutsGame", 4}, {"AvgSPBFGame", 28}, {"AvgSPIPOutsGame", 20},
            {"AvgSOBFP", 0.140038673}, {"RBIAvg", 0.106852562}},
        // 1985, both leagues: the baseline of the 1985 ballparks
        {{"EraName", " 1985 Combined"}, {"yearID", 1985}, {"EraRangeStart", 0}, {"EraRangeEnd", 0},
            {"PAFactor", 0.892517389}, {"PErrorsRate", 0.0339012517}, {"PPORate", 0.219662726}, {"PARate", 0.466794159},
            {"PDPRate", 0.033988178}, {"CErrorsRate", 0.0701965503}, {"CPORate", 4.80465303}, {"CARate", 0.417970317},
            {"CDPRate", 0.0627757722}, {"CPctPOSO", 0.93717649}, {"1BErrorsRate", 0.0696176226},
            {"1BPORate", 7.96425603}, {"1BARate", 0.642560266}, {"1BDPRate", 0.749792186},
            {"2BErrorsRate", 0.0832303255}, {"2BPORate", 1.9499382}, {"2BARate", 2.68397198}, {"2BDPRate", 0.600535641},
            {"3BErrorsRate", 0.125756964}, {"3BPORate", 0.667541381}, {"3BARate", 1.75050464},
            {"3BDPRate", 0.158457812}, {"SSErrorsRate", 0.153088447}, {"SSPORate", 1.43443464}, {"SSARate", 2.64477734},
            {"SSDPRate", 0.542786784}, {"OFErrorsRate", 0.0393200901}, {"OFPORate", 1.93917674},
            {"OFARate", 0.0589118711}, {"OFDPRate", 0.012014472}, {"BBRate", 1.0264685}, {"SORate", 1.17969666},
            {"HBPRate", 0.00436043792}, {"HitAvg", 0.229425158}, {"SinglesAvg", 0.160868345},
            {"DoublesAvg", 0.0400673716}, {"TriplesAvg", 0.0060197748}, {"HRAvg", 0.0224696672}, {"SOAvg", 0.140051776},
            {"BBAvg", 0.0863229469}, {"HitRate", 0.983326389}, {"SinglesRate", 0.941703663},
            {"DoublesRate", 1.02906807}, {"TriplesRate", 0.70546413}, {"HRRate", 1.36285757}, {"SBRate", 0.683966431},
            {"RunsRate", 0.113633386}, {"SBAvg", 0.0193194224}, {"SHRate", 0.00966283023}, {"AvgBBBFP", 0.0863148703},
            {"AvgHBFP", 0.229403693}, {"AvgHRBFP", 0.0224675649}, {"AvgRPBFGame", 6}, {"AvgRPIPOutsGame", 4},
            {"AvgSPBFGame", 28}, {"AvgSPIPOutsGame", 20}, {"AvgSOBFP", 0.140038673}, {"RBIAvg", 0.106852562}},
        // 1985, American League
        {{"EraName", " 1985 AL"}, {"yearID", 1985}, {"EraRangeStart", 0}, {"EraRangeEnd", 0}, {"PAFactor", 0.893692089},
            {"PErrorsRate", 0.0346608899}, {"PPORate", 0.240126646}, {"PARate", 0.455257457}, {"PDPRate", 0.0356607232},
            {"CErrorsRate", 0.0675074184}, {"CPORate", 4.64725519}, {"CARate", 0.385385757}, {"CDPRate", 0.0675074184},
            {"CPctPOSO", 0.939979248}, {"1BErrorsRate", 0.0768316832}, {"1BPORate", 7.98772277},
            {"1BARate", 0.681584158}, {"1BDPRate", 0.784158416}, {"2BErrorsRate", 0.080693816},
            {"2BPORate", 1.83371041}, {"2BARate", 2.64215686}, {"2BDPRate", 0.602187029}, {"3BErrorsRate", 0.118479881},
            {"3BPORate", 0.672503726}, {"3BARate", 1.70566319}, {"3BDPRate", 0.164679583},
            {"SSErrorsRate", 0.146092865}, {"SSPORate", 1.42355606}, {"SSARate", 2.50547376}, {"SSDPRate", 0.550018875},
            {"OFErrorsRate", 0.0383778943}, {"OFPORate", 2.04349495}, {"OFARate", 0.0588461046},
            {"OFDPRate", 0.013432263}, {"BBRate", 1.02683167}, {"SORate", 1.14753642}, {"HBPRate", 0.00484690041},
            {"HitAvg", 0.233460965}, {"SinglesAvg", 0.160954111}, {"DoublesAvg", 0.0412044374},
            {"TriplesAvg", 0.00610778859}, {"HRAvg", 0.0251946279}, {"SOAvg", 0.136233762}, {"BBAvg", 0.0863534883},
            {"HitRate", 1.00062403}, {"SinglesRate", 0.942205726}, {"DoublesRate", 1.05827184},
            {"TriplesRate", 0.715778564}, {"HRRate", 1.5281352}, {"SBRate", 0.671415441}, {"RunsRate", 0.119344801},
            {"SBAvg", 0.0169005286}, {"SHRate", 0.00749592236}, {"AvgBBBFP", 0.0863435002}, {"AvgHBFP", 0.233433961},
            {"AvgHRBFP", 0.0251917138}, {"AvgRPBFGame", 7}, {"AvgRPIPOutsGame", 5}, {"AvgSPBFGame", 28},
            {"AvgSPIPOutsGame", 20}, {"AvgSOBFP", 0.136218004}, {"RBIAvg", 0.112635488}},
        // 1985, National League
        {{"EraName", " 1985 NL"}, {"yearID", 1985}, {"EraRangeStart", 0}, {"EraRangeEnd", 0}, {"PAFactor", 0.891142463},
            {"PErrorsRate", 0.0330728693}, {"PPORate", 0.197346902}, {"PARate", 0.479374886}, {"PDPRate", 0.032164274},
            {"CErrorsRate", 0.0733624454}, {"CPORate", 4.98995633}, {"CARate", 0.456331878}, {"CDPRate", 0.0572052402},
            {"CPctPOSO", 0.934103439}, {"1BErrorsRate", 0.0616528203}, {"1BPORate", 7.93834718},
            {"1BARate", 0.599475295}, {"1BDPRate", 0.711849585}, {"2BErrorsRate", 0.0862851953},
            {"2BPORate", 2.08991826}, {"2BARate", 2.73433243}, {"2BDPRate", 0.598546776}, {"3BErrorsRate", 0.134361233},
            {"3BPORate", 0.661674009}, {"3BARate", 1.80352423}, {"3BDPRate", 0.151101322},
            {"SSErrorsRate", 0.161420863}, {"SSPORate", 1.44739209}, {"SSARate", 2.81070144}, {"SSDPRate", 0.534172662},
            {"OFErrorsRate", 0.0403981265}, {"OFPORate", 1.8198185}, {"OFARate", 0.0589871194},
            {"OFDPRate", 0.0103922717}, {"BBRate", 1.02604343}, {"SORate", 1.21733857}, {"HBPRate", 0.00379105852},
            {"HitAvg", 0.224701454}, {"SinglesAvg", 0.16076796}, {"DoublesAvg", 0.0387364944},
            {"TriplesAvg", 0.00591675919}, {"HRAvg", 0.0192802405}, {"SOAvg", 0.144520566}, {"BBAvg", 0.0862871998},
            {"HitRate", 0.963080384}, {"SinglesRate", 0.941116024}, {"DoublesRate", 0.994886564},
            {"TriplesRate", 0.693391615}, {"HRRate", 1.16940858}, {"SBRate", 0.695578231}, {"RunsRate", 0.106948469},
            {"SBAvg", 0.0221506133}, {"SHRate", 0.0121990847}, {"AvgBBBFP", 0.0862813587}, {"AvgHBFP", 0.224686243},
            {"AvgHRBFP", 0.0192789353}, {"AvgRPBFGame", 6}, {"AvgRPIPOutsGame", 4}, {"AvgSPBFGame", 28},
            {"AvgSPIPOutsGame", 20}, {"AvgSOBFP", 0.144510783}, {"RBIAvg", 0.100083945}},
    };
    for (const auto& row : rows) {
        SeedRow seed;
        for (const auto& [name, value] : row)
            seed.values.emplace_back(QString::fromLatin1(name), value);
        table.rows.push_back(std::move(seed));
    }
    return table;
}
