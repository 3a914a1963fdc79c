#!/usr/bin/perl
# The macro plugin's own run-time code (Macro/Automacro.pm, Script.pm, Parser.pm and Utilities.pm of the
# plugin folder given; the bot around them stood in below) on what comes in, one item a line:
#   pluginrun.pl PLUGIN_DIR values < lines "KEY<TAB>VALUE"
#     prints "KEY<TAB>VALUE<TAB>1" when some state of the character makes the automacro check of KEY
#     hold, else "...<TAB>0". The states tried: every number in the value and its neighbours (levels,
#     points, percents, counts, seconds of the day), variables set to them, to the value's words or
#     unset, messages and names equal to the quoted text or the pattern's own letters, the map and the job
#     class each word of the value, the position each number.
#   pluginrun.pl PLUGIN_DIR lines < macro lines
#     runs each line as the only line of a macro (automacro "known" exists, no other) until it ends or
#     fails, and prints the error the plugin would report (its line breaks as " | "), or an empty line.
use strict;
use warnings;
no warnings qw(once redefine uninitialized numeric);
use Scalar::Util qw(looks_like_number);

our $probe = 0;      # the number the character's state is set to
our $text = '';      # the message, player name or console line
our %vars;           # what the macro variables hold
our $place = 'prontera'; # the map the character is on, and its job class

BEGIN {
    *CORE::GLOBAL::localtime = sub {
        my $t = $main::probe;
        return ($t % 60, int($t / 60) % 60, int($t / 3600) % 24);
    };
    package Probe::Bag;
    sub new { my ($class, %h) = @_; return bless {%h}, $class }
    sub isReady { 1 }
    sub getItems { [] }
    sub cart { $_[0]{cart} }
    sub inventory { $_[0] }
    sub storage { $_[0] }
    sub statusActive { 0 }
    sub baseName { $main::place }
    sub name { $main::place }
    package Probe::Player;
    sub name { $main::text }
    sub job { '' }
    package Globals;
    use Exporter 'import';
    our ($char, $field, $storeList, $venderItemList, $conState, $playersList, $monstersList, $accountID,
        $shopstarted, $cart);
    our (%config, %cashShop, %monsters, %players, %spells, %timeout, %jobs_lut);
    our (@monstersID, @spellsID, @playersID);
    our @EXPORT = qw($char $field $storeList $venderItemList $conState $playersList $monstersList $accountID
        $shopstarted $cart $net $npcsList %config %cashShop %monsters %players %spells %timeout %jobs_lut
        %statusName @monstersID @spellsID @playersID @partyUsersID);
    $INC{'Globals.pm'} = __FILE__;
    package Utils;
    use Exporter 'import';
    our @EXPORT = qw(existsInList calcPosition distance timeOut);
    sub existsInList { my ($list, $val) = @_; return scalar grep { $_ eq $val } split /\s*,\s*/, $list }
    sub calcPosition { return {x => $main::probe, y => $main::probe} }
    sub distance { 0 }
    sub timeOut { 1 }
    $INC{'Utils.pm'} = __FILE__;
    package Misc;
    use Exporter 'import';
    our @EXPORT_OK = qw(whenGroundStatus getSpellName getActorName);
    sub whenGroundStatus { 0 }
    sub getSpellName { '' }
    sub getActorName { '' }
    $INC{'Misc.pm'} = __FILE__;
    package Network;
    use constant IN_GAME => 5;
    $INC{'Network.pm'} = __FILE__;
    package Actor::Player;
    package Skill;
    $INC{'Skill.pm'} = __FILE__;
    package AI;
    use Exporter 'import';
    our @EXPORT = qw(ai_getAggressives);
    sub ai_getAggressives { $main::probe }
    $INC{'AI.pm'} = __FILE__;
    package Log;
    use Exporter 'import';
    our @EXPORT_OK = qw(message warning error debug);
    sub message { }
    sub warning { }
    sub error { }
    sub debug { }
    $INC{'Log.pm'} = __FILE__;
}

my ($plugin, $mode) = @ARGV;
unshift @INC, $plugin;
require Macro::Data;
require Macro::Utilities;
require Macro::Automacro;
require Macro::Parser;
require Macro::Script;

# The amounts the plugin's helpers would read from the game.
for my $name (qw(getInventoryAmount getCartAmount getShopAmount getStorageAmount getSoldOut)) {
    no strict 'refs';
    *{"Macro::Automacro::$name"} = sub { $main::probe };
}
$Globals::playersList = Probe::Bag->new;
$Globals::field = Probe::Bag->new;
{
    no strict 'refs';
    *{'Probe::Bag::getItems'} = sub { [bless {pos_to => {x => 0, y => 0}}, 'Probe::Player'] };
}

sub setState {
    my ($n, $v) = @_;
    $probe = $n;
    $Globals::char = Probe::Bag->new(
        lv => $n, lv_job => $n, hp => $n, hp_max => 100, sp => $n, sp_max => 100, weight => $n,
        weight_max => 100, spirits => $n, zeny => $n,
        cart => Probe::Bag->new(weight => $n, weight_max => 100));
    $Globals::cashShop{points}{cash} = $n;
    $Globals::shopstarted = 1;
    %Macro::Data::varStack = defined $v ? map { ($_ => $v, "#$_" => $v) } keys %vars : ();
}

sub holds {
    my ($key, $value) = @_;
    if ($key =~ /^(?:timeout|delay|macro_delay|priority)$/) { return looks_like_number($value) ? 1 : 0 }
    if ($key eq 'set') { return $value =~ /^(.*?)\s+(.*)/ ? 1 : 0 }
    my %plain = (base => ['checkLevel', 'lv'], job => ['checkLevel', 'lv_job'], hp => ['checkPercent', 'hp'],
        sp => ['checkPercent', 'sp'], weight => ['checkPercent', 'weight'],
        cartweight => ['checkPercent', 'cweight'], localtime => ['checkLocalTime', ''],
        var => ['checkVar', ''], varvar => ['checkVar', 'varvar']);
    my %item = (inventory => 'inv', storage => 'stor', shop => 'shop', cart => 'cart');
    my @numbers = $value =~ /(\d+)/g;
    my @times;
    while ($value =~ /(\d\d):(\d\d)(?::(\d\d))?/g) { push @times, $1 * 3600 + $2 * 60 + ($3 // 0) }
    my %seen;
    my @states = grep { !$seen{$_}++ } (0, 1, 1e9, map { ($_ - 1, $_, $_ + 1) } @numbers, @times);
    %vars = map { ($_ => 1) } ($value =~ /\$([a-zA-Z][a-zA-Z\d]*)/g, split(/\s+/, $value));
    my @texts = ('');
    push @texts, $1 while $value =~ /"(.*?)"/g;
    push @texts, $1 while $value =~ m{/(.*?)/}g;
    my @words = grep { $_ ne '' } split /[\s,]+/, $value;
    $vars{$_} = 1 for @texts;
    if ($key eq 'location' || $key eq 'class') {
        # The map or job class: each word of the value, or none.
        for my $n (@states) {
            for my $v (undef, @words) {
                for my $name ('', @words) {
                    $place = $name;
                    %main::jobs_lut = ('' => $name);
                    setState($n, $v);
                    return 1 if $key eq 'location' ? Macro::Automacro::checkLoc($value)
                        : Macro::Automacro::checkClass($value);
                }
            }
        }
        return 0;
    }
    push @words, '00:00', '12:00', '23:59:59';
    for my $n (@states) {
        for my $v (undef, @states, @texts, @words) {
            for my $t (@texts) {
                $text = $t;
                setState($n, $v);
                my $ok;
                if (my $call = $plain{$key}) {
                    no strict 'refs';
                    $ok = &{"Macro::Automacro::$call->[0]"}($value, $call->[1]);
                } elsif (my $where = $item{$key}) {
                    $ok = Macro::Automacro::checkItem($where, $value);
                } elsif ($key =~ /^(?:spirit|soldout|zeny|cash)$/) {
                    $ok = Macro::Automacro::checkCond($n, $value);
                } elsif ($key eq 'aggressives') {
                    $ok = Macro::Automacro::checkAggressives($value);
                } elsif ($key eq 'console') {
                    $ok = Macro::Automacro::checkConsole($value, [0, 0, 0, 0, $t]);
                } elsif ($key =~ /^(?:pm|pubm|system|party|guild)$/) {
                    my %var = (pm => '.lastpm', pubm => '.lastpub', system => '.lastsys', party => '.lastparty',
                        guild => '.lastguild');
                    my ($allowed) = $value =~ /^[\/"].*?[\/"]\w*\s*,?\s*(.*)/;
                    my ($user) = split /\s*,\s*/, ($allowed // '');
                    $ok = Macro::Automacro::checkMsg($var{$key}, $value, {Msg => $t, MsgUser => 'x', privMsgUser => $user});
                } elsif ($key eq 'player') {
                    $ok = Macro::Automacro::checkPerson($value);
                } else {
                    return 1;
                }
                return 1 if $ok;
            }
        }
    }
    return 0;
}

sub runLine {
    my ($line) = @_;
    %Macro::Data::macro = (m => [$line]);
    %Macro::Data::automacro = (known => {});
    my $script = Macro::Script->new('m');
    for (1 .. 20) {
        $script->next;
        last if defined $script->{error} || $script->finished || !defined $script->{subcall} && $script->{line} > 0
            && !defined $script->{mainline_delay};
    }
    my $error = $script->{error} // '';
    $error =~ s/\n/ | /g;
    return $error;
}

binmode STDIN, ':utf8';
binmode STDOUT, ':utf8';
$Globals::timeout{macro_delay}{timeout} = 1;
while (my $line = <STDIN>) {
    chomp $line;
    if ($mode eq 'lines') {
        print runLine($line), "\n";
        next;
    }
    my ($key, $value) = split /\t/, $line, 2;
    print "$key\t$value\t", holds($key, $value), "\n";
}
