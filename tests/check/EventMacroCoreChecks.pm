# Core.pm's own checks of macros and automacros (create_macro_list, create_automacro_list,
# load_condition_module), taken from the plugin's file as they stand into package CoreChecks.
package EventMacroCoreChecks;
use strict;

sub load {
    my ($plugin) = @_;
    my $core = do {
        open my $fh, '<', "$plugin/eventMacro/Core.pm" or die "Core.pm: $!";
        local $/;
        <$fh>;
    };
    my $subs = '';
    for my $name (qw(create_macro_list create_automacro_list load_condition_module)) {
        $core =~ /^(sub $name \{.*?^\})/ms or die "Core.pm has no sub $name";
        $subs .= "$1\n";
    }
    eval "package CoreChecks; use Log qw(message error warning debug); use eventMacro::Data; $subs; 1" or die $@;
}

1;
